/*
 * Shows a message by way of the registry's single toast copy. The first request makes the copy,
 * whose Start shows msgID; a later one calls OpenModal on the existing copy. OpenModal then
 * restarts the hide timer.
 */
#include "shell/modals/ModalShortMsgManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "shell/TextKey.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

namespace shell {

void ModalShortMsgManager::OnOpenModal(int id) {
    if (!ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* toast = ModalManager::instance->InitModal(Modal::ShortMessage, isAlreadyAdded, false);
    // msgID is static, so an id set through the template's component also reaches the new copy's
    // Start.
    msgID = id;
    if (!toast) return;
    if (isAlreadyAdded) toast->Get<ModalShortMsgManager>()->OpenModal(id);
}

void ModalShortMsgManager::Start() {
    started_ = true;
    OpenModal(msgID);
}

void ModalShortMsgManager::OpenModal(int id) {
    message->SetText(TextKey::Timed(id));
    CancelInvoke("MakeInActiveAfter");
    // The old timer must go, or it would cut the new message short: with a 1.5 s clip and messages
    // at 0 and 1 s, the toast would vanish at 1.5 s instead of 2.5 s.
    StopRoutine(hide_);
    // Hiding and showing again restarts the pop-in and its sound.
    object().SetActive(false);
    object().SetActive(true);
    auto* animator = object().Get<engine::Animator>();
    if (!animator) engine::Fail("{}: the toast has no animator", object().Path());
    clipLength = animator->FirstClipLength(0);
    hide_ = StartRoutine(CoHideAfter(clipLength));
}

engine::Routine ModalShortMsgManager::CoHideAfter(float seconds) {
    co_await engine::RealSeconds(seconds);
    MakeInActiveAfter();
}

void ModalShortMsgManager::MakeInActiveAfter() {
    object().SetActive(false);
}

void ModalShortMsgManager::Close() {
    StopRoutine(hide_);
    object().SetActive(false);
}

void ModalShortMsgManager::OnEnable() {
    AudioManager::Play(data::SFXKeyEnumData::WarningError);
}

} // namespace shell
