/*
 * Offers a new day of missions and, once the player accepts, starts it. OnActive shows the
 * question with the next reset time; OnMissionRefresh then plays the start animation if there is
 * one, asks for the real time and hands it to the dialog, which resets the record and builds the
 * list. Declining closes the dialog as well, since it has no current missions to show.
 */
#include "economy/daily/ModalRewardDailyMissionStartManager.h"

#include "common/ShortMessage.h"
#include "shell/audio/SandGlassStartManager.h"
#include "common/TimeUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/daily/DailyRules.h"
#include "economy/daily/ModalRewardDailyManager.h"
#include "economy/shop/ShopText.h"
#include "platform/Network.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/lobby/QuickBtnManager.h"

namespace economy::daily {

using data::GlobalState;
namespace text = shop::text;

void ModalRewardDailyMissionStartManager::OnActive(bool isFirstStart, common::DateTime now) {
    SetInforMsText(now);
    text::Show(goStart, false);
    // The two question panels exclude each other: a first start shows the ready one, an expired
    // day the timeout one.
    text::Show(goTimeout, !isFirstStart);
    text::Show(goReady, isFirstStart);
    text::Show(buttons, true);
    object().SetActive(true);
}

void ModalRewardDailyMissionStartManager::SetInforMsText(common::DateTime now) {
    // The previewed reset time is worked out from the given moment, so the question names the hour
    // the new day would end before anything is saved.
    auto reset = common::ToLocal(GlobalState::savedSlot->RewardDaily()->OnGetPreviewResetTime(now));
    auto clock = common::FormatPattern(reset, "HH:mm");
    auto bracket = AmPmBracket(std::stoi(clock.substr(0, 2)), std::stoi(clock.substr(3, 2)));
    auto question = text::Guide(questionTxtId) + bracket;
    text::Write(txtTimeout, question);
    text::Write(txtReady, question);
    text::Write(txtStart, question);
}

void ModalRewardDailyMissionStartManager::OnMissionRefresh() {
    if (!platform::Network::IsReachable()) {
        text::ShortMessage(common::Message::Offline);
        return;
    }
    // A second press while the animation runs would start another request and reset the missions
    // twice.
    if (sgsMgr && sgsMgr->isAnimPlaying) return;
    text::Show(goTimeout, false);
    text::Show(goReady, false);
    text::Show(buttons, false);
    text::Show(goStart, true);
    engine::Ref<ModalRewardDailyMissionStartManager> self = this;
    auto begin = [self] {
        if (!self || !common::TimeUtil::instance) return;
        // The time is asked for after the animation, so the new day counts from the real start and
        // not from when the panel opened.
        self->StartRoutine(common::TimeUtil::instance->OnGetRealDateTimeFromAPI([self](common::DateTime now) {
            if (!self) return;
            // The null action makes the dialog build its list right away, before this panel is
            // hidden.
            if (self->rdMgr) self->rdMgr->SetNewDailyMission(now, nullptr);
            self->Hide();
            if (auto& quick = shell::QuickBtnManager::instance) {
                // The lobby's daily mark is cleared here, as the check for unclaimed missions runs
                // only on a list refresh.
                quick->isCheck.daily = false;
                quick->CheckedDotMark(quick->currentState);
            }
        }));
    };
    if (sgsMgr)
        sgsMgr->OnStartPlaying(begin);
    else
        begin();
}

void ModalRewardDailyMissionStartManager::Hide() {
    object().SetActive(false);
}

void ModalRewardDailyMissionStartManager::OnLater() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    Hide();
    // CloseSilently is used because the closing sound was already played above; the dialog's
    // OnClose would play it twice.
    if (rdMgr) rdMgr->CloseSilently();
}

void ModalRewardDailyMissionStartManager::OnClose() {
    OnLater();
}

} // namespace economy::daily
