#include "economy/Register.h"

#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/HouseAdvertView.h"
#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "economy/RewardDailyManager.h"
#include "economy/attendance/RewardAttendanceItem.h"
#include "economy/attendance/RewardAttendanceManager.h"
#include "economy/attendance/RewardAttendanceSelectSlotManager.h"
#include "economy/shop/ShopADCoinModal.h"
#include "economy/shop/ShopItemManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
#include "economy/shop/ShopRubyItemListModal.h"
#include "economy/shop/ShopRubySigleItemModal.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/Type.h"

namespace economy {

void RegisterEconomyComponents() {
    engine::Register<RewardDailyManager>("RewardDailyManager");
    engine::Register<GoogleMobileAdsManager>("GoogleMobileAdsManager");
    engine::Register<AdBlockerManager>("AdBlockerManager");
    engine::Register<HouseAdvertView>("HouseAdvertView");
    engine::Register<ModalRubyUseConfirmManager>("ModalRubyUseConfirmManager");
    engine::Register<ModalBuyMedalManager>("ModalBuyMedalManager");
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
}

} // namespace economy
