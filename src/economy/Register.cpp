/*
 * Makes the economy components known to the engine by name and connects the shop to dialogs owned
 * by the inventory. The connections are function objects stored in static members of the shop
 * classes, so this function has to run before the shop calls them. The lambdas capture nothing and
 * therefore stay valid after it returns.
 */
#include "economy/Register.h"

#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsAdUnitKey.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/HouseAdvertView.h"
#include "economy/ModalBuyCreditKnightManager.h"
#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "economy/RewardDailyCheckerManager.h"
#include "economy/RewardDailyManager.h"
#include "economy/attendance/RewardAttendanceItem.h"
#include "economy/attendance/RewardAttendanceManager.h"
#include "economy/attendance/RewardAttendanceSelectSlotManager.h"
#include "economy/daily/ModalGetRewardDailyManager.h"
#include "economy/daily/ModalRewardDailyManager.h"
#include "economy/daily/ModalRewardDailyMissionStartManager.h"
#include "economy/daily/RewardDailyAnimManager.h"
#include "economy/daily/RewardDailyItemManager.h"
#include "economy/daily/RewardFlyingItemManager.h"
#include "economy/shop/ShopADCoinModal.h"
#include "economy/shop/ShopItemManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
#include "economy/shop/ShopRubyItemListModal.h"
#include "economy/shop/ShopRubySigleItemModal.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/Type.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "inventory/supplies/ModalItemOrganizeManager.h"
#include "shell/audio/AudioManager.h"

namespace economy {

// Each string is the class name without its namespace, so the shop, attendance and daily types
// share one flat set of names. A component added to this folder needs its own line here.
void RegisterEconomyComponents() {
    engine::Register<RewardDailyManager>("RewardDailyManager");
    engine::Register<GoogleMobileAdsManager>("GoogleMobileAdsManager");
    engine::Register<GoogleMobileAdsAdUnitKey>("GoogleMobileAdsAdUnitKey");
    engine::Register<AdBlockerManager>("AdBlockerManager");
    engine::Register<HouseAdvertView>("HouseAdvertView");
    engine::Register<ModalRubyUseConfirmManager>("ModalRubyUseConfirmManager");
    engine::Register<ModalBuyMedalManager>("ModalBuyMedalManager");
    engine::Register<ModalBuyCreditKnightManager>("ModalBuyCreditKnightManager");
    engine::Register<ModalInfiniteBarBuyManager>("ModalInfiniteBarBuyManager");
    engine::Register<shop::ShopManager>("ShopManager");
    engine::Register<shop::ShopItemManager>("ShopItemManager");
    engine::Register<shop::ShopTotalModalManager>("ShopTotalModalManager");
    engine::Register<shop::ShopRubyBuyModal>("ShopRubyBuyModal");
    engine::Register<shop::ShopRubyItemListModal>("ShopRubyItemListModal");
    engine::Register<shop::ShopRubySigleItemModal>("ShopRubySigleItemModal");
    engine::Register<shop::ShopADCoinModal>("ShopADCoinModal");
    engine::Register<attendance::RewardAttendanceManager>("RewardAttendanceManager");
    engine::Register<attendance::RewardAttendanceItem>("RewardAttendanceItem");
    engine::Register<attendance::RewardAttendanceSelectSlotManager>("RewardAttendanceSelectSlotManager");
    engine::Register<RewardDailyCheckerManager>("RewardDailyCheckerManager");
    engine::Register<daily::ModalRewardDailyManager>("ModalRewardDailyManager");
    engine::Register<daily::RewardDailyItemManager>("RewardDailyItemManager");
    engine::Register<daily::ModalRewardDailyMissionStartManager>("ModalRewardDailyMissionStartManager");
    engine::Register<daily::ModalGetRewardDailyManager>("ModalGetRewardDailyManager");
    engine::Register<daily::RewardFlyingItemManager>("RewardFlyingItemManager");
    engine::Register<daily::RewardDailyAnimManager>("RewardDailyAnimManager");

    // The shop's prize and sold-for-gold notices are the inventory's dialogs.
    shop::ShopManager::openItemInfo = [](int itemId) {
        inventory::ModalItemInfoManager::OnOpenPrize(itemId);
    };
    // The second argument is left unnamed because it is not used: the notice gets a fixed message
    // ID of 0, and the open call gets -1. If no dialog can be obtained, nothing is shown.
    shop::ShopManager::openGoldNotice = [](int gold, int) {
        if (auto* notice = inventory::ModalItemOrganizeManager::SetInitModal()) {
            notice->goldQty = gold;
            notice->msgID = 0;
            notice->OpenGoldExchangedModal(gold, -1);
        }
    };
    // Unlike the shop manager's hook, this one passes on the caller's message ID and takes a
    // callback for when the notice closes.
    shop::ShopRubyItemListModal::openGoldNotice = [](int gold, int msgId, std::function<void()> onClose) {
        if (auto* notice = inventory::ModalItemOrganizeManager::SetInitModal()) {
            notice->msgID = msgId;
            notice->goldQty = gold;
            // Ownership of the callback moves to the notice, so it must not be used here
            // afterwards.
            notice->actionClose = std::move(onClose);
            notice->OpenGoldExchangedModal(gold, msgId);
        } else if (onClose) {
            // With no notice there is nothing to close, so the callback runs at once; otherwise a
            // caller waiting on it would never continue. It has not been moved from on this
            // branch.
            onClose();
        }
    };
}

} // namespace economy
