#include "economy/Register.h"

#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/HouseAdvertView.h"
#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "economy/RewardDailyManager.h"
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
}

} // namespace economy
