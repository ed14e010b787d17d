/*
 * Handles touches on one button of a group whose members hold their own isSelected flags.
 * OnCallMenuFunc clears the flag and animator state of the listed buttons before setting its own,
 * so the last one touched stays selected.
 */
#include "shell/lobby/MenuManager.h"

#include "common/MenuGOStorage.h"
#include "common/VexilUtil.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "shell/scenes/MgmtScene.h"

namespace shell {

namespace {
const std::string kDefaultParam = "selected";
}

const std::string& MenuManager::ParamName() const {
    return transitionParamName.empty() ? kDefaultParam : transitionParamName;
}

void MenuManager::Start() {
    isSelected = false;
    // An absent or empty storage keeps the list set on this component.
    if (auto* storage = menuGOStorage ? menuGOStorage->Get<common::MenuGOStorage>() : nullptr;
        storage && !storage->buttons.empty())
        buttons = storage->buttons;
}

void MenuManager::OnCallMenuFunc(int sceneIdx) {
    if (auto* voice = object().Get<engine::AudioSource>()) voice->Play();
    if (isSelected) {
        if (MgmtScene::instance)
            MgmtScene::instance->OnPushHistory(sceneIdx, true);
        else
            common::VexilUtil::DebugLogError(
                "MgmtScene 인스턴스가 없는 것으로 보아 Loading을 거쳐오지 않은 것이 분명해");
        return;
    }
    // The list may include this button itself, so its own selection has to be set after the loop.
    for (auto& button : buttons) {
        if (!button) continue;
        if (auto* other = button->Get<MenuManager>()) {
            if (auto* animator = button->Get<engine::Animator>();
                animator && animator->HasParameter(other->ParamName()))
                animator->SetBool(other->ParamName(), false);
            other->isSelected = false;
        }
    }
    isSelected = true;
    if (auto* animator = object().Get<engine::Animator>(); animator && animator->HasParameter(ParamName()))
        animator->SetBool(ParamName(), true);
}

} // namespace shell
