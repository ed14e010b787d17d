#include "economy/Register.h"

#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "economy/RewardDailyManager.h"
#include "engine/scene/Type.h"

namespace economy {

void RegisterEconomyComponents() {
    engine::Register<RewardDailyManager>("RewardDailyManager");
    engine::Register<ModalRubyUseConfirmManager>("ModalRubyUseConfirmManager");
    engine::Register<ModalBuyMedalManager>("ModalBuyMedalManager");
    engine::Register<ModalInfiniteBarBuyManager>("ModalInfiniteBarBuyManager");
}

} // namespace economy
