/*
 * Fills and toggles the mission banner; the component sits on a child, so showing and hiding act
 * on its parent.
 */
#include "economy/RewardDailyCheckerManager.h"

#include "economy/shop/ShopText.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace economy {

void RewardDailyCheckerManager::OnShowCompletedUI(int clearedMissionCnt) {
    auto message = shop::text::Guide(messageTxtId);
    // One mission shows the plain message; three append the count, as in "message (3)".
    if (clearedMissionCnt != 1) message = fmt::format("{0} ({1})", message, clearedMissionCnt);
    shop::text::Write(txt, message);
    // Hidden and shown again, the banner's clip starts over from its first frame.
    if (auto* parent = object().Parent()) {
        if (parent->ActiveSelf()) parent->SetActive(false);
        parent->SetActive(true);
    }
}

void RewardDailyCheckerManager::OnShow() {
    if (auto* parent = object().Parent()) parent->SetActive(true);
}

void RewardDailyCheckerManager::OnHide() {
    if (auto* parent = object().Parent()) parent->SetActive(false);
}

// Exposed as a named operation, so the sound can be triggered by name.
void RewardDailyCheckerManager::OnPlaySound() {
    shell::AudioManager::Play(data::SFXKeyEnumData::DailyMissionClear);
}

} // namespace economy
