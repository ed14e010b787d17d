#include "app/Wiring.h"

#include "battle/Register.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "campaign/Register.h"
#include "campaign/SideBattlesRegister.h"
#include "common/Register.h"
#include "data/Register.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/Register.h"
#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/contacts/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "inventory/Register.h"
#include "save/Register.h"
#include "save/SavedSlotInfoList.h"
#include "shell/Register.h"
#include "shell/ScreenToast.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/modals/ModalShortMsgManager.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/ScreensRegister.h"
#include "tutorial/Register.h"
#include "units/Register.h"
#include "units/boss/BattleBossManager.h"
#include "units/boss/BattleCinematicBossManager.h"
#include "units/common/HitRules.h"
#include "upgrades/Register.h"

namespace app {

namespace {
// The battle sits above the shell and the units, so it cannot name what they offer it: the
// wiring fills its service slots.

// The battle plays its sounds and shows its messages through the run-long services, when the
// run has them (a headless test of the battle alone has neither).
void OfferBattleServices() {
    auto& services = battle::BattleServices::Get();
    services.playSfx = [](data::SFXKeyEnumData key) { shell::AudioManager::Play(key); };
    // The battle replays its music by setting the scene's track again and starting it.
    services.replayBgm = [] {
        if (!shell::AudioManager::instance) return;
        shell::AudioManager::instance->OnSceneBGMSound();
        shell::AudioManager::instance->bgmAudio->Play();
    };
    services.fadeBgm = [](data::BGMKeyEnumData key) {
        if (shell::AudioManager::instance) shell::AudioManager::instance->BGMFadeInOutSound(key);
    };
    services.showShortMessage = [](int messageId) { shell::ShowToast(messageId); };
    services.closeShortMessage = [] {
        if (!shell::ModalManager::instance) return;
        if (auto* toast = shell::ModalManager::instance->Current<shell::ModalShortMsgManager>(
                shell::Modal::ShortMessage))
            toast->Close();
    };
}

// What the scene manager asks of the battle: whether its background is ready to be faded
// in on, and what the back key does there.
void WireBattleScene() {
    shell::MgmtScene::isSceneReady = [] {
        auto* hud = battle::BattleControllerManager::instance.Get();
        return !hud || hud->isBGLoaded;
    };
    // A running tutorial phase owns the battle: the back key does nothing then.
    shell::MgmtScene::onBattleBackKey = [] {
        auto* battle = battle::BattleManager::instance.Get();
        if (!battle || save::SavedSlotInfoList::CurrentPhase() != data::PhaseTypeEnumData::None) return;
        auto* ads = economy::GoogleMobileAdsManager::instance.Get();
        battle->BackKey(ads && !ads->isAdShowing);
    };
}

units::BattleCinematicBossManager* Director() {
    return units::BattleCinematicBossManager::instance.Get();
}
units::BattleBossManager* Boss() {
    return units::BattleBossManager::instance.Get();
}

// The battle reaches the boss and its director through its service slots.
void OfferBossServices() {
    auto& services = battle::BattleServices::Get();
    services.bossCinematicPlaying = [] { return Director() && Director()->isPlay; };
    services.bossCutScenePlaying = [] { return Director() && Director()->isCutScenePlay; };
    services.bossUnitMove = [](engine::Object& unit) {
        if (auto* director = Director()) director->SetBossUnitMove(unit);
    };
    services.showTouchPrevention = [](bool on) {
        if (auto* director = Director(); director && director->touchPrevention)
            director->touchPrevention->SetActive(on);
    };
    services.bossPunishmentCutScene = [] {
        if (auto* director = Director()) director->OnCutScene();
    };
    services.bossObject = []() -> engine::Object* { return Boss() ? &Boss()->object() : nullptr; };
    services.bossHitPoint = []() -> engine::Object* { return Boss() ? Boss()->hitPoint.Get() : nullptr; };
    services.bossDead = [] {
        return Boss() && Boss()->currentState == units::BattleBossManager::FSMState::DIE;
    };
}
// Pairs of sides whose contacts no receiver reacts to, so the contact pass skips them.
void IgnoreContactsThatHurtNobody() {
    using namespace units::hits;
    auto& contacts = engine::ContactSystem::Get();
    // Shots never touch shots, of either side.
    contacts.IgnoreTags(kAllyShot, kEnemyShot);
    contacts.IgnoreTags(kAllyShot, kAllyShot);
    contacts.IgnoreTags(kEnemyShot, kEnemyShot);
    // The enemy's shots hear only of our side; their own ranks need no tracking.
    contacts.IgnoreTags(kEnemyShot, kEnemyGround);
    contacts.IgnoreTags(kEnemyShot, kEnemyAir);
    // Nobody on the enemy's side reacts to bumping into its own ranks, and splashes hurt units
    // only: shots and other splashes pass through them unheard.
    for (const char* a : {kEnemyGround, kEnemyAir})
        for (const char* b : {kEnemyGround, kEnemyAir})
            contacts.IgnoreTags(a, b);
    for (const char* other : {kSplash, kAllyShot, kEnemyShot})
        contacts.IgnoreTags(kSplash, other);
    // Our own units pass through each other unheard too; only the commander hears them (an ally
    // bumping into him wakes his idle timer), so he alone still meets them.
    contacts.IgnoreTags(kAllyGround, kAllyGround);
    contacts.HearIgnoredTags(engine::TypeOf<battle::PlayerManager>());
}
} // namespace

void RegisterAllComponents() {
    // The engine's own components first: game templates are made of them.
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterContactComponents();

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
    // After the folders: it names the commander's component, which must be registered first.
    IgnoreContactsThatHurtNobody();
    OfferBattleServices();
    OfferBossServices();
    WireBattleScene();
}

} // namespace app
