/*
 * Makes the tutorial's components known to the engine by name and plugs its answers into hooks
 * held by the scene, lobby, save, campaign and battle code. The hooks capture nothing and look up
 * the manager's instance on each call, so they can be set before a manager exists and still work
 * after it is gone. Setting a hook replaces what it held before.
 */
#include "tutorial/Register.h"

#include "battle/flow/BattleServices.h"
#include "data/GlobalState.h"
#include "engine/scene/Type.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/lobby/LobbyManager.h"
#include "shell/scenes/MgmtScene.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialGiftBoxManager.h"
#include "tutorial/TutorialGiftListManager.h"
#include "tutorial/TutorialGiftResultManager.h"
#include "tutorial/TutorialGuide.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialSkipManager.h"
#include "campaign/ScreenKit.h"

namespace tutorial {

namespace {

data::PhaseTypeEnumData CurrentPhase() {
    // Gives None when the slot list has no entry for the current slot.
    return Tutorial2Manager::CurrentSlotPhase();
}

} // namespace

void RegisterTutorialComponents() {
    engine::Register<Tutorial2Manager>("Tutorial2Manager");
    engine::Register<TutorialManager>("TutorialManager");
    engine::Register<TutorialGiftBoxManager>("TutorialGiftBoxManager");
    engine::Register<TutorialGiftListManager>("TutorialGiftListManager");
    engine::Register<TutorialGiftResultManager>("TutorialGiftResultManager");
    engine::Register<TutorialSkipManager>("TutorialSkipManager");
    engine::Register<TutorialPointer>("TutorialPointer");
    engine::Register<TutorialGuide>("TutorialGuide");

    // A faded move into the lobby (re)starts the slot's phase; the settings screen hides it.
    shell::MgmtScene::onTutorialHook = [](data::SceneEnumData target) {
        // Without a manager there is nothing to start or hide; targets other than the two below
        // leave the tutorial as it is.
        if (!Tutorial2Manager::instance) return;
        if (target == data::SceneEnumData::Lobby)
            Tutorial2Manager::instance->StartTutorial(CurrentPhase());
        else if (target == data::SceneEnumData::SettingAchieve)
            Tutorial2Manager::instance->SetAllHide(CurrentPhase());
    };
    shell::MgmtScene::isTutorialSkipBoxShown = [] {
        // A missing manager or a missing box both answer false.
        auto& t = Tutorial2Manager::instance;
        return t && t->skipBox && t->skipBox->ActiveSelf();
    };
    // The lobby starts the first tutorial's lobby lesson when that tutorial is there (it never is).
    shell::LobbyManager::onLobbyStart = [] {
        if (TutorialManager::instance)
            TutorialManager::instance->StartTutorial(data::TutorialTypeEnumData::Lobby);
    };
    save::UserStatus::Tutorial::onFirstPhaseClear = [](data::PhaseTypeEnumData phase) {
        if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetTutorialV2(phase);
    };
    // The first battle's victory pays the gold gift with the stage's gold.
    campaign::kit::tutorialVictoryGold = [] {
        // Without a manager the gift is 0, so the caller can add the result without a check of its
        // own.
        return Tutorial2Manager::instance ? Tutorial2Manager::instance->rewards.gold : 0;
    };
    // True while the slot still has a current phase, even when no step is on the screen.
    battle::BattleServices::Get().tutorialPhaseRunning = [] { return Tutorial2Manager::PhaseRunning(); };
}

} // namespace tutorial
