/*
 * Runs the advert offer during the AdPause state and keeps game time at zero while it is up. In a
 * battle, closing goes through the shared state: OnExit sets InBattle, and the next Update sees
 * the change and hides the screen. Where no battle manager exists, the duel's modal manager takes
 * its place for the advert request and for closing.
 */
#include "campaign/results/BattleHelperADModalManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/ScreenKit.h"
#include "campaign/duel/FireFightModalManager.h"
#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "engine/core/Time.h"
#include "save/Inventory.h"

namespace campaign {

using economy::GoogleMobileAdsManager;

void BattleHelperADModalManager::SetUITexts() {
    auto& r = object();
    kit::SetText(r, "inGamePause/title/txt", kit::Gui(6));
    kit::SetText(r, "inGamePause/titleBoard/txt", kit::Guide(134));
    kit::SetText(r, "inGamePause/btnCancel/btn01/txt", kit::Gui(1));
    kit::SetText(r, "inGamePause/btnBase02/btn02/txt", kit::Gui(86));
    kit::SetText(r, "pauseSolder/balloon_01/txt", kit::Desc(688));
    kit::SetText(r, "pauseSolder/balloon_02/txt", kit::Desc(667));
    kit::SetText(r, "pauseSolder/balloon_03/txt", kit::Desc(687));
}

void BattleHelperADModalManager::OnEnable() {
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
    if (auto* ads = GoogleMobileAdsManager::instance.Get())
        if (auto* blocker = kit::FindDeep(object(), "inGamePause/btnBase02/Blocker"))
            ads->SetBlockerAction(blocker->Get<economy::AdBlockerManager>());
    ResultModal::OnEnable();
}

void BattleHelperADModalManager::Update() {
    auto* bm = battle::BattleManager::instance.Get();
    // Without a battle manager this test is skipped, so in a duel Update never hides the offer and
    // just holds the time.
    if (bm && bm->currentBattleState != battle::FightState::AdPause) {
        Hide();
        return;
    }
    // Checked on each update, so a time scale raised elsewhere goes back to zero while the offer
    // is up.
    if (engine::Time::TimeScale() != 0) engine::Time::SetTimeScale(0);
}

void BattleHelperADModalManager::OnGetAD() {
    auto& cap = data::RowAt(data::GlobalState::storeCurrencyDatas, 2, "StoreCurrency");
    // Reaching the cap is enough to refuse: with a cap of 5, a player holding 5 gets the message
    // and one holding 4 goes on to the advert.
    if (kit::Inventory().wallet.AdCnt() >= cap.MaxMoney.ToInt32()) {
        kit::ShortMessage(common::Message::AdCoinsAtLimit);
        return;
    }
    kit::Sfx(data::SFXKeyEnumData::OK);
    // The same offer serves the battle's airborne call and the duel's salvo, each with its advert.
    GoogleMobileAdsManager::ADRequest request;
    // The battle is asked first, so it wins if both managers exist; with neither, no advert is
    // requested.
    if (battle::BattleManager::instance)
        request = GoogleMobileAdsManager::ADRequest::Airborne;
    else if (duel::FireFightModalManager::instance)
        request = GoogleMobileAdsManager::ADRequest::FireFight;
    else
        return;
    if (auto* ads = GoogleMobileAdsManager::instance.Get()) ads->OnAdLoad(request);
}

void BattleHelperADModalManager::OnExit() {
    if (auto* bm = battle::BattleManager::instance.Get())
        bm->currentBattleState = battle::FightState::InBattle;
    else if (auto* duelScreens = duel::FireFightModalManager::instance.Get())
        duelScreens->OnCloseBattleHelper();
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

} // namespace campaign
