#include "app/Wiring.h"

#include "battle/Register.h"
#include "campaign/Register.h"
#include "campaign/SideBattlesRegister.h"
#include "common/Register.h"
#include "data/Register.h"
#include "economy/Register.h"
#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/contacts/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "inventory/Register.h"
#include "save/Register.h"
#include "shell/Register.h"
#include "shell/ScreensRegister.h"
#include "tutorial/Register.h"
#include "units/Register.h"
#include "upgrades/Register.h"

namespace app {

void RegisterAllComponents() {
    // The engine's own components first: game templates are made of them.
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterContactComponents();
    // Shots never touch shots, of either side.
    engine::ContactSystem::Get().IgnoreTags("bullet", "enemyBullet");
    engine::ContactSystem::Get().IgnoreTags("bullet", "bullet");
    engine::ContactSystem::Get().IgnoreTags("enemyBullet", "enemyBullet");
    // The enemy's shots hear only of our side; their own ranks need no tracking.
    engine::ContactSystem::Get().IgnoreTags("enemyBullet", "enemyGround");
    engine::ContactSystem::Get().IgnoreTags("enemyBullet", "enemyAir");

    // Then each game folder, one call per folder.
    data::RegisterDataComponents();
    save::RegisterSaveComponents();
    common::RegisterCommonComponents();
    economy::RegisterEconomyComponents();
    shell::RegisterShellComponents();
    shell::RegisterShellScreens();
    battle::RegisterBattleComponents();
    units::RegisterUnitComponents();
    upgrades::RegisterUpgradeComponents();
    inventory::RegisterInventoryComponents();
    campaign::RegisterCampaignComponents();
    campaign::RegisterSideBattleComponents();
    tutorial::RegisterTutorialComponents();
}

} // namespace app
