/*
 * Carries out what the tutorial's steps do to the rest of the game, chosen by the FlowType of a
 * step's row. Open waits until a step may appear and prepares its screen, Click presses the real
 * control in the player's place, Press fires a skill, and Close waits out a step's ending. They
 * report back through flags in the manager's condition; Click and Close then also close the step.
 * Objects of other screens are reached by path through Lookup and Required. Two resets take back
 * an earlier unlock and upgrade together with their cost, so that a replayed phase finds both
 * still to be done.
 */
#include "tutorial/TutorialStepActions.h"

#include "battle/camera/AirborneManager.h"
#include "battle/camera/BattleCameraManager.h"
#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "campaign/map/ChapterBattleInfoManager.h"
#include "campaign/map/ChapterStageIconManager.h"
#include "campaign/results/BattleDefeatModalManager.h"
#include "campaign/results/BattleVictoryModalManager.h"
#include "data/GlobalState.h"
#include "engine/scene/World.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/scenes/MgmtScene.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialFlowKind.h"
#include "tutorial/TutorialGiftBoxManager.h"
#include "units/deploy/AllyMinionBattleSlotManager.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "upgrades/allies/AllyMinionSlotManager.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"
#include "upgrades/commander/CommanderSkillSelectItem.h"
#include "upgrades/commander/CommanderSkillSelectManager.h"
#include "upgrades/commander/CommanderTabManager.h"
#include "upgrades/commander/CommanderTacticsItem.h"
#include "upgrades/commander/CommanderTacticsUpgradeManager.h"

namespace tutorial {

using data::FlowTypeEnumData;
using data::GlobalState;
using data::SceneEnumData;
using F = FlowTypeEnumData;

namespace paths {
// The other screens' objects the steps press or read.
constexpr ScenePath kStageIcon1{"Chapter", "inGame01"};
constexpr ScenePath kStageIcon2{"Chapter", "inGame02"};
constexpr ScenePath kBattleInfo{"Chapter", "BattleInfo"};
constexpr ScenePath kAllySlots{"AllyMinionUpgrade", "SlotBox"};
constexpr ScenePath kAllyUnlockPanel{"AllyMinionUpgrade", "AllyInfoPanel1"};
constexpr ScenePath kAllyItemPanel{"AllyMinionUpgrade", "AllyInfoPanel1"};
constexpr ScenePath kAllyModals{"AllyMinionUpgrade", "ModalGrp"};
constexpr ScenePath kTacticsList{"CommanderUpgrade", "Contents/Content/Tab0_TacticsUpgrade/ItemList"};
constexpr ScenePath kSkillList{"CommanderUpgrade", "SkillList/Viewport/Content/Skill-2"};
constexpr ScenePath kBattleModals{"Battle", "ModalGrp"};
constexpr ScenePath kVictory{"Battle", "ModalGrp/ModalVictory"};
constexpr ScenePath kDefeat{"Battle", "ModalGrp/ModalDefeat"};
constexpr ScenePath kAirborneCount{"Battle", "ig_UI_countAirborne"};
constexpr ScenePath kDeployBar{"Battle", "unitAniBG"};
constexpr ScenePath kSkillBar{"Battle", "SkillSlotBox"};
} // namespace paths

namespace {

// Key of the infantry in the ally record and in the unit table. His place in the slot list is a
// different number, index 1.
constexpr int kInfantry = 3;
constexpr int kPopulationLevelOneRow = 40;
constexpr float kSightMargin = 1.0f;        // world units inside the view's edge
constexpr float kSoldierWalkInLimit = 8.0f; // seconds; the step opens then whatever happened

// Compares the enum's value with the active scene's build index, so SceneEnumData has to follow
// the order of the scenes in the build.
engine::Routine WaitScene(SceneEnumData scene) {
    co_await engine::Until([scene] { return TutorialStepActions::ActiveScene() == static_cast<int>(scene); });
}

// Callers use the reference without a check: a missing component ends in engine::Fail, which must
// not return, as the next line dereferences the pointer.
template <class T> T& RequiredOn(engine::Object& o) {
    auto* c = o.GetInChildren<T>(true);
    if (!c) engine::Fail("{} has no {}", o.Path(), typeid(T).name());
    return *c;
}

/// The first child under the scene's dialog group whose name holds the text, or nullptr.
engine::Object* ModalNamedWith(const char* part) {
    auto& grp = TutorialStepActions::Required(paths::kAllyModals);
    for (auto& c : grp.Children())
        if (c->Name().find(part) != std::string::npos) return c.get();
    return nullptr;
}

engine::Object* StepObject(Tutorial2Manager& t) {
    return t.CurrentStepObject();
}

// Hides only the object. The step itself is closed later, when Click reaches CloseObject.
void HideStep(Tutorial2Manager& t) {
    if (auto* step = StepObject(t)) step->SetActive(false);
}

save::Inventory::Wallet& Wallet() {
    return GlobalState::savedSlot->Inventory()->wallet;
}

void ResetSkillSlots() {
    auto& commander = *GlobalState::savedSlot->Commander();
    auto& row =
        data::RowAt(GlobalState::unitCommanderDatas, commander.SelectedCommanderIdx(), "UnitCommander");
    // A copy of the table's row: later changes to the slots must not write into the table.
    commander.skillSlots = std::vector<int>(row.SkillSlots.begin(), row.SkillSlots.end());
}

// A tactic missing from the record counts as 0. OpenGuidedBattle then starts with an empty mana or
// food store instead of failing.
float TacticStat(data::TacticsTypeEnumData type) {
    auto& commander = *GlobalState::savedSlot->Commander();
    if (!commander.tacticsInfo.ContainsKey(type)) return 0;
    return commander.tacticsInfo[type].BattleStat();
}

// Returns nullptr while the screen is missing, so that a wait can ask again each time;
// RequiredVictoryScreen is for steps that cannot go on without it.
campaign::BattleVictoryModalManager* VictoryScreen() {
    auto* grp = TutorialStepActions::Lookup(paths::kVictory);
    return grp ? grp->GetInChildren<campaign::BattleVictoryModalManager>(true) : nullptr;
}

// The result screens a step presses are part of the battle's layout: without one the step stops.
campaign::BattleVictoryModalManager& RequiredVictoryScreen() {
    return RequiredOn<campaign::BattleVictoryModalManager>(TutorialStepActions::Required(paths::kVictory));
}

campaign::BattleDefeatModalManager& RequiredDefeatScreen() {
    return RequiredOn<campaign::BattleDefeatModalManager>(TutorialStepActions::Required(paths::kDefeat));
}

battle::BattleManager* bm() {
    return battle::BattleManager::instance.Get();
}

/// Whether an ally stands inside the battle camera's view, a step in from its left edge.
bool AllyInSight() {
    auto* camera = battle::BattleCameraManager::instance.Get();
    // Without a camera the answer is yes, so the wait for the soldier is not held up by a view
    // that cannot be measured.
    if (!camera || !camera->mainCamera) return true;
    // With the camera at x 10 and a half width of 8 the limit is 10 - 8 + 1 = 3: an ally at 3.5 is
    // in sight, one at 2.5 is not. The right edge is not tested.
    float left = camera->mainCamera->transform.Position().x - camera->worldCameraHalfWidth + kSightMargin;
    for (auto* ally : engine::World::Get().FindComponents<units::AllyMinionBattleManager>())
        if (ally->object().ActiveInHierarchy() && ally->object().transform.Position().x >= left) return true;
    return false;
}

engine::Routine SoldierInSight(float limit) {
    float waited = 0;
    while (!AllyInSight() && waited < limit) {
        co_await engine::NextFrame();
        // Adds up DeltaTime and not the unscaled clock, so the limit is counted in game time.
        waited += engine::Time::DeltaTime();
    }
}

// Tells the step's gift box which reward row to give. The box must sit on the step's first child,
// and the kind must be in the manager's reward dictionary; if either is missing the step fails.
engine::Routine RewardOpen(Tutorial2Manager& t, data::TutorialRewardTypeEnumData kind) {
    auto* step = StepObject(t);
    if (!step || step->ChildCount() == 0) engine::Fail("a gift step needs its gift box");
    auto& content = step->Child(0);
    auto* giftBox = content.Get<TutorialGiftBoxManager>();
    if (!giftBox) engine::Fail("{} carries no gift box", content.Path());
    auto it = t.rewardsTutorialDic.find(kind);
    if (it == t.rewardsTutorialDic.end()) engine::Fail("no gift row of kind {}", static_cast<int>(kind));
    giftBox->id = it->second;
    engine::Ref<TutorialGiftBoxManager> box = giftBox;
    co_await engine::Until([box] { return box != nullptr; });
}

} // namespace

int TutorialStepActions::ActiveScene() {
    return engine::World::Get().ActiveScene().BuildIndex();
}

engine::Object& TutorialStepActions::Required(const char* name) {
    auto* o = engine::World::Get().Find(name);
    if (!o) engine::Fail("the tutorial needs the scene object {}", name);
    return *o;
}

// Uses only the path; the scene's name is not part of the search. The first name is looked up in
// the world and the rest has to match below it exactly: "ModalGrp/ModalVictory" finds ModalGrp,
// then its ModalVictory. There is no deeper search for the last name as in
// TutorialPointer::FindTarget.
engine::Object* TutorialStepActions::Lookup(const ScenePath& where) {
    std::string_view path = where.path;
    size_t slash = path.find('/');
    auto* first = engine::World::Get().Find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->Find(path.substr(slash + 1));
}

engine::Object& TutorialStepActions::Required(const ScenePath& where) {
    auto* o = Lookup(where);
    if (!o) engine::Fail("the tutorial needs the scene object {}", where.path);
    return *o;
}

const std::vector<ScenePath>& TutorialStepActions::ScenePaths() {
    using namespace paths;
    // Built on the first call and then shared. A path constant added above does not appear here by
    // itself and has to be entered in this list too. The unlock and item panels are the same
    // object, so that path occurs twice.
    static const std::vector<ScenePath> all = [] {
        std::vector<ScenePath> v{kStageIcon1,      kStageIcon2,    kBattleInfo, kAllySlots,
                                 kAllyUnlockPanel, kAllyItemPanel, kAllyModals, kTacticsList,
                                 kSkillList,       kBattleModals,  kVictory,    kDefeat,
                                 kAirborneCount,   kDeployBar,     kSkillBar,   kLobbyButtons};
        v.insert(v.end(), std::begin(kLobbyCharacters), std::end(kLobbyCharacters));
        return v;
    }();
    return all;
}

// Puts the infantry back to locked and returns the gold paid back. With a price of 300 and 50 gold
// in the wallet, the wallet ends at 350 and 300 is returned. A second call finds him locked and
// refunds 0, so repeating it earns no gold.
int TutorialStepActions::LockInfantryAgain() {
    auto& allies = *GlobalState::savedSlot->AllyMinion();
    if (!allies.statDic.ContainsKey(kInfantry)) engine::Fail("the ally record has no infantry entry");
    // This is a copy, so the change below takes effect only through the Set that writes it back.
    auto stat = allies.statDic[kInfantry];
    int refund = 0;
    if (stat.isUnLock) {
        // The unlock screen charged the gold of the unit's own unlock row.
        auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, kInfantry, "UnitAllyMinion");
        // A negative ID means that the unit has no unlock row and therefore no price to refund.
        if (unit.UnLockID >= 0)
            refund =
                data::RowAt(GlobalState::unitAllyMinion_UnLocksDatas, unit.UnLockID, "UnitAllyMinion_UnLocks")
                    .GoldCnt;
    }
    stat.isUnLock = false;
    allies.statDic.Set(kInfantry, stat);
    // The slot list keeps a lock flag of its own, which has to agree with the record. Index 1 is
    // the slot that the SelectInfantry step presses.
    if (allies.allyMinionSlotList && allies.allyMinionSlotList->size() > 1)
        (*allies.allyMinionSlotList)[1].isLock = true;
    save::AllyMinion::SaveData();
    // A replayed phase takes the unlock back: the gold it cost comes back with it.
    if (refund > 0) Wallet().SetGoldCnt(Wallet().GoldCnt() + refund);
    return refund;
}

// Takes the tactic from level 2 back to level 1 and returns the medal and the gold. Any other
// level is left alone: at level 1 there is nothing to undo, and from level 3 on a single refund
// would not match what was spent. Returns true only when it changed the record.
bool TutorialStepActions::ResetPopulationTactic() {
    auto& commander = *GlobalState::savedSlot->Commander();
    auto quality = data::TacticsTypeEnumData::CommanderQuality;
    if (!commander.tacticsInfo.ContainsKey(quality)) return false;
    auto current = commander.tacticsInfo[quality];
    if (current.tacticsLv != 2) return false;
    auto& first = data::RowAt(GlobalState::unitCommanderStat_TacticsDatas, kPopulationLevelOneRow,
                              "UnitCommanderStat_Tactics");
    // The second level's row follows the first; its gold is what the upgrade cost.
    auto& second = data::RowAt(GlobalState::unitCommanderStat_TacticsDatas, kPopulationLevelOneRow + 1,
                               "UnitCommanderStat_Tactics");
    auto& commanderRow =
        data::RowAt(GlobalState::unitCommanderDatas, commander.SelectedCommanderIdx(), "UnitCommander");
    save::Commander::CurrentTacticsInfo back;
    back.tacticsID = first.TacticsID;
    back.statID = first.ID;
    back.tacticsLv = first.Lv;
    // The base value comes from the selected commander's own row, as it differs from the tactic's
    // bonus, which is taken from the level 1 row.
    back.defaultStatValue = static_cast<float>(commanderRow.AllyMinionMaxCount);
    back.statValue = first.StatValue;
    // The maximum level is carried over from the present record; everything else is rebuilt from
    // the tables.
    back.tacticsMaxLv = current.tacticsMaxLv;
    commander.tacticsInfo.Set(quality, back);
    Wallet().SetMedalCnt(Wallet().MedalCnt() + 1);
    if (second.Gold > 0) Wallet().SetGoldCnt(Wallet().GoldCnt() + second.Gold);
    return true;
}

namespace {

// Click steps, grouped by the screen they press on. Each step kind belongs to one group only;
// the other groups let it pass untouched.

// Steps that leave for another screen and wait for it to show.
engine::Routine ClickLeavingScreen(Tutorial2Manager& t, data::TutorialFlowData row) {
    switch (row.FlowType) {
    case F::EnterBattleStart:
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(SceneEnumData::Chapter), true);
        // Hidden before the wait, because the step would otherwise stay visible until the next
        // screen has loaded and Click closes it.
        HideStep(t);
        co_await WaitScene(SceneEnumData::Chapter);
        break;
    case F::Stage1_1Modal: {
        auto& info =
            RequiredOn<campaign::ChapterBattleInfoManager>(TutorialStepActions::Required(paths::kBattleInfo));
        // The slots are reset before the battle is entered, so the battle is started with the
        // commander's default skills.
        ResetSkillSlots();
        info.OnGoBattle();
        HideStep(t);
        co_await WaitScene(SceneEnumData::Battle);
        // Gold is cleared only once the battle scene is active, so the first battle is played from
        // 0 whatever the wallet held before.
        if (Wallet().GoldCnt() != 0) Wallet().SetGoldCnt(0);
        break;
    }
    case F::EnterUnitUpgrade:
        // Has to come before the ally screen is opened, so that the screen finds the infantry
        // locked and the player can unlock him in the steps that follow.
        TutorialStepActions::LockInfantryAgain();
        HideStep(t);
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(SceneEnumData::AllyMinionUpgrade), true);
        co_await WaitScene(SceneEnumData::AllyMinionUpgrade);
        break;
    case F::Stage1_2Modal:
        RequiredOn<campaign::ChapterBattleInfoManager>(TutorialStepActions::Required(paths::kBattleInfo))
            .OnGoBattle();
        HideStep(t);
        co_await WaitScene(SceneEnumData::Battle);
        break;
    case F::EnterCommanderUpgrade:
        HideStep(t);
        // Both resets come before the commander screen is opened, which then starts with the
        // default skill slots and the tactic ready for its upgrade.
        ResetSkillSlots();
        TutorialStepActions::ResetPopulationTactic();
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(SceneEnumData::CommanderUpgrade), true);
        co_await WaitScene(SceneEnumData::CommanderUpgrade);
        break;
    default:
        break;
    }
}

// Steps on the chapter map and in battle.
void ClickOnMapOrBattle(Tutorial2Manager& t, F kind) {
    switch (kind) {
    case F::EnterStage1_1:
        RequiredOn<campaign::ChapterStageIconManager>(TutorialStepActions::Required(paths::kStageIcon1))
            .OnOpenInGameModal();
        break;
    case F::UseAdCoin:
        RequiredVictoryScreen().OnGetBonus();
        if (t.dontTouchMe) t.dontTouchMe->SetActive(false);
        break;
    case F::EnterStage1_2: {
        auto& icon =
            RequiredOn<campaign::ChapterStageIconManager>(TutorialStepActions::Required(paths::kStageIcon2));
        // Tops up an empty wallet only: 0 becomes 1, while 5 stays 5. The icon is looked up first,
        // so a missing icon stops the step before the wallet is touched.
        if (Wallet().AdCnt() == 0) Wallet().SetAdCnt(1);
        icon.OnOpenInGameModal();
        break;
    }
    case F::CallAirborne: {
        // The coins are added and saved before the airborne unit is called, so they are already in
        // the wallet at the call.
        Wallet().SetAdCnt(Wallet().AdCnt() + t.rewards.adCoin);
        save::Inventory::SaveData();
        auto* air = battle::AirborneManager::instance.Get();
        if (!air) engine::Fail("the battle has no airborne button");
        air->OnCallAirbourneUnit();
        break;
    }
    default:
        break;
    }
}

// Steps on the ally screen: the infantry's unlock and his first attack item.
void ClickOnAllyScreen(F kind) {
    switch (kind) {
    case F::SelectInfantry: {
        auto& box = TutorialStepActions::Required(paths::kAllySlots);
        // The infantry's slot is the second child, so fewer than two children means the press has
        // no target.
        if (box.ChildCount() < 2) engine::Fail("the ally slot list needs a second slot");
        RequiredOn<upgrades::AllyMinionSlotItem>(box.Child(1)).OnTouchBtn();
        break;
    }
    case F::UnlockInfantry:
        RequiredOn<upgrades::AllyMinionStatUpgradeManager>(
            TutorialStepActions::Required(paths::kAllyUnlockPanel))
            .OnActivate();
        break;
    case F::InfantryUnlockConfirmModal:
        // A dialog that is not there is passed over without a failure; the step only needs it to
        // be gone.
        if (auto* modal = ModalNamedWith("Modal_AllyMinionActivated")) modal->SetActive(false);
        break;
    case F::InfantryAttackItemSlot:
        // The rifleman just unlocked stands on the first panel: his attack item is the one shown.
        RequiredOn<upgrades::AllyMinionStatUpgradeManager>(
            TutorialStepActions::Required(paths::kAllyItemPanel))
            .OnTouchMixBtn(false);
        break;
    case F::ExitItemMix:
        // The rifleman's first attack item is a level-1 one: it opens where it is found, not a mix.
        if (auto* modal = ModalNamedWith("Modal_ItemMix"))
            modal->SetActive(false);
        else if (auto* sources = ModalNamedWith("Modal_ItemLv1PlaceInfo"))
            sources->SetActive(false);
        break;
    default:
        break;
    }
}

// The second tactic's upgrade on the commander screen.
void SelectPopulationTactic() {
    auto* list = &TutorialStepActions::Required(paths::kTacticsList);
    if (!list || list->ChildCount() == 0) engine::Fail("the tactics tab has no list");
    auto* button = list->Child(0).FindDeep("BtnTactics2");
    if (!button) engine::Fail("the tactics list has no second tactic");
    RequiredOn<upgrades::CommanderTacticsItem>(*button).OnSetSelectedIdx();
}

// Turns a missing skill screen into a clear failure, so the steps that use it need no check of
// their own.
upgrades::CommanderSkillSelectManager& SkillSelectScreen() {
    auto* select = upgrades::CommanderSkillSelectManager::instance.Get();
    if (!select) engine::Fail("the commander screen has no skill choice");
    return *select;
}

// The precision shot chosen for the second skill slot.
void SelectPrecisionShot() {
    auto* skill = &TutorialStepActions::Required(paths::kSkillList);
    if (!skill) engine::Fail("the skill list has no Skill-2");
    SkillSelectScreen().OnSelectSkillBox(&RequiredOn<upgrades::CommanderSkillSelectItem>(*skill));
}

// Steps on the commander screen; some wait for the screen's answer to play out.
engine::Routine ClickOnCommanderScreen(data::TutorialFlowData row) {
    switch (row.FlowType) {
    case F::SelectPopulationSlot:
        SelectPopulationTactic();
        break;
    case F::UpgradeButton:
        if (!upgrades::CommanderTacticsUpgradeManager::instance)
            engine::Fail("the commander screen has no upgrade");
        upgrades::CommanderTacticsUpgradeManager::instance->OnUpgradeTactics();
        // The wait takes place inside Click, so the step closes only after the row's WaitCloseTime
        // has passed and the upgrade has had time to show.
        co_await engine::Seconds(row.WaitCloseTime);
        break;
    case F::UpgradeDoneModal:
        co_await engine::Seconds(row.WaitCloseTime);
        break;
    case F::SkillSelectTab: {
        auto* tabs = engine::World::Get().FindComponent<upgrades::CommanderTabManager>();
        if (!tabs) engine::Fail("the commander screen has no tab bar");
        tabs->OnTouchTab(2);
        co_await engine::Seconds(row.WaitCloseTime);
        break;
    }
    case F::SelectSecondSlot:
        // Slots count from 0, so 1 is the second slot.
        SkillSelectScreen().OnSelectSkillSlot(1);
        co_await engine::Seconds(row.WaitCloseTime);
        break;
    case F::SelectPrecisionShot:
        SelectPrecisionShot();
        break;
    case F::ExitCommanderUpgrade:
        shell::MgmtScene::instance->OnPopHistory();
        break;
    default:
        break;
    }
}

// Open steps, grouped like the click steps.

// Steps on the shell screens, which open once their screen shows.
engine::Routine OpenOnShell(Tutorial2Manager& t, F kind) {
    switch (kind) {
    case F::Lobby_ShowBattleStart:
    case F::Lobby_ShowUnitUpgrade:
    case F::Lobby_ShowCommanderUpgrade:
        co_await WaitScene(SceneEnumData::Lobby);
        break;
    case F::EnterBattleStart:
    case F::EnterUnitUpgrade:
    case F::EnterCommanderUpgrade:
        t.isDontTouchMe = false;
        break;
    case F::Stage1_1Modal:
        co_await WaitScene(SceneEnumData::Chapter);
        // Set only after the chapter map is active, so the flag does not change while the previous
        // screen is still showing.
        t.isDontTouchMe = true;
        break;
    case F::UnitInfoModal:
        co_await WaitScene(SceneEnumData::AllyMinionUpgrade);
        break;
    default:
        break;
    }
}

// The guided battle opens once its commander may act, with the tactics' mana and food in hand.
engine::Routine OpenGuidedBattle(Tutorial2Manager& t) {
    if (t.dontTouchMe) t.dontTouchMe->SetActive(false);
    co_await WaitScene(SceneEnumData::Battle);
    // The count's chip goes with it, so the airborne button keeps no empty badge.
    auto& count = TutorialStepActions::Required(paths::kAirborneCount);
    count.SetActive(false);
    if (auto* chip = count.Parent()) chip->SetActive(false);
    // Checks for the manager as well as its flag, since the scene can be active before the
    // instance exists. The code below relies on this when it uses bm() without a null check.
    co_await engine::Until(
        [] { return battle::BattleManager::instance && battle::BattleManager::instance->isDownOperation; });
    t.isDontTouchMe = true;
    auto* battle = bm();
    battle->currentMP = TacticStat(data::TacticsTypeEnumData::LogicalThinking);
    battle->currentFP = TacticStat(data::TacticsTypeEnumData::SupplyDepotExpansion);
    if (auto* hud = battle::BattleControllerManager::instance.Get()) {
        // The casts cut off fractions: 12.7 mana reaches the display as 12, while the battle keeps
        // the value it was given.
        hud->SetCurrentMP(static_cast<int>(battle->currentMP));
        hud->SetCurrentFP(static_cast<int>(battle->currentFP));
    }
}

// The first soldier is sent out, and the guide greets him once he has walked in from the base,
// off the left edge.
engine::Routine OpenFirstSoldier() {
    auto& slots = TutorialStepActions::Required(paths::kDeployBar);
    if (slots.ChildCount() == 0) engine::Fail("the deploy bar has no slot");
    RequiredOn<units::AllyMinionBattleSlotManager>(slots.Child(0)).OnCallUnit(0);
    co_await SoldierInSight(kSoldierWalkInLimit);
}

// The victory screen's coin offer opens once the battle is won; after a defeat it never opens,
// and the next lobby entry plays the phase again.
engine::Routine OpenVictoryOffer() {
    // The result is not used. The call only makes a battle without its dialog group fail here,
    // instead of waiting for a result screen that cannot come.
    TutorialStepActions::Required(paths::kBattleModals);
    co_await engine::Until([] {
        auto* battle = bm();
        return battle && (battle->currentBattleState == battle::FightState::Victory ||
                          battle->currentBattleState == battle::FightState::Defeat);
    });
    if (bm()->currentBattleState == battle::FightState::Defeat) {
        RequiredDefeatScreen().OnHideNavigateBtnForTutorial();
        // This condition is never met, so the routine stays here for good and Open does not get to
        // set its flag; the step remains unopened after a defeat.
        co_await engine::Until([] { return false; });
    }
    // The state can turn to Victory before the screen exists, so its presence is awaited
    // separately before its buttons are hidden.
    co_await engine::Until([] { return VictoryScreen() != nullptr; });
    VictoryScreen()->OnHideNavigateBtnForTutorial();
    // The next step asks for a spin: a player who spent every coin on the airborne gets one.
    if (Wallet().AdCnt() == 0) Wallet().SetAdCnt(1);
}

// Steps in battle and on its result screens.
engine::Routine OpenInBattle(Tutorial2Manager& t, F kind) {
    switch (kind) {
    case F::EnterBattle:
        co_await OpenGuidedBattle(t);
        break;
    case F::ShieldSoldierAppear:
        co_await OpenFirstSoldier();
        break;
    case F::VictoryAdCoinModal:
        co_await OpenVictoryOffer();
        break;
    case F::AirborneCallInfoModal:
        if (t.dontTouchMe) t.dontTouchMe->SetActive(false);
        // Asks for the battle scene too, so a ready battle manager alone does not open the step.
        co_await engine::Until([] {
            return TutorialStepActions::ActiveScene() == static_cast<int>(SceneEnumData::Battle) && bm() &&
                   bm()->isDownOperation;
        });
        t.isDontTouchMe = true;
        break;
    case F::HideBattleResultButtons:
        // Both screens are prepared before BattleStart, as the outcome is not known yet and either
        // of them may appear.
        RequiredVictoryScreen().OnHideNavigateBtnForTutorial();
        RequiredDefeatScreen().OnHideNavigateBtnForTutorial();
        t.isDontTouchMe = false;
        HideStep(t);
        bm()->BattleStart();
        break;
    case F::AdCoinReward:
        // The blocker is lifted while the battle gets ready and put back once the commander may
        // act.
        if (t.dontTouchMe) t.dontTouchMe->SetActive(false);
        co_await engine::Until([] { return bm() && bm()->isDownOperation; });
        if (t.dontTouchMe) t.dontTouchMe->SetActive(true);
        break;
    default:
        break;
    }
}

} // namespace

// Runs through all four groups in turn; the one that knows the step kind acts and the others fall
// through their default. The row is taken by value because a coroutine outlives the caller's
// statement, and a reference could dangle after the first wait.
engine::Routine TutorialStepActions::Click(Tutorial2Manager& t, data::TutorialFlowData row) {
    co_await ClickLeavingScreen(t, row);
    ClickOnMapOrBattle(t, row.FlowType);
    ClickOnAllyScreen(row.FlowType);
    co_await ClickOnCommanderScreen(row);
    t.condition.close.isClick = true;
    // Called after the flag is set, so that CloseObject already finds the click recorded.
    t.CloseObject(row.Index);
}

engine::Routine TutorialStepActions::Open(Tutorial2Manager& t, data::TutorialFlowData row) {
    co_await OpenOnShell(t, row.FlowType);
    co_await OpenInBattle(t, row.FlowType);
    if (auto reward = TutorialFlowKind::RewardKind(row.FlowType)) co_await RewardOpen(t, *reward);
    // Set last, after the screen is ready and a gift step's box knows its row, so the step does
    // not count as ready too early.
    t.condition.open.isWait = true;
}

engine::Routine TutorialStepActions::Close(Tutorial2Manager& t, data::TutorialFlowData row) {
    switch (row.FlowType) {
    case F::BattleGuideStart:
        co_await engine::Seconds(row.WaitCloseTime);
        if (t.pinnedMsg) t.pinnedMsg->SetActive(false);
        break;
    case F::ShieldSoldierAppear:
        co_await engine::Seconds(row.WaitCloseTime);
        // The battle's clock is put on Waiting for the guided part; TrainingEndModal sets it back
        // to None before it calls BattleStart.
        battle::BattleManager::instance->battleTimeState = battle::ClockState::Waiting;
        break;
    case F::TrainingEndModal:
        co_await engine::Seconds(row.WaitCloseTime);
        battle::BattleManager::instance->battleTimeState = battle::ClockState::None;
        battle::BattleManager::instance->BattleStart();
        if (t.dontTouchMe) t.dontTouchMe->SetActive(false);
        break;
    default:
        if (TutorialFlowKind::RewardKind(row.FlowType)) {
            auto* step = StepObject(t);
            engine::Ref<TutorialGiftBoxManager> box =
                step && step->ChildCount() > 0 ? step->Child(0).Get<TutorialGiftBoxManager>() : nullptr;
            // Ends when the gift has been taken, and also when there is no box or it has been
            // destroyed, since neither could ever report completion.
            co_await engine::Until([box] { return !box || box->isCompletion; });
        }
        break;
    }
    t.condition.close.isWait = true;
    t.CloseObject(row.Index);
}

engine::Routine TutorialStepActions::Press(Tutorial2Manager& t, data::TutorialFlowData row) {
    if (!TutorialFlowKind::IsSkillPress(row.FlowType)) co_return;
    if (std::find(t.firstList.begin(), t.firstList.end(), row.FlowType) != t.firstList.end()) co_return;
    // Entered before the first wait, so a second press of the same skill during the wait is turned
    // away by the check above. Each kind is therefore carried out once for as long as it stays in
    // firstList.
    t.firstList.push_back(row.FlowType);
    auto& slots = Required(paths::kSkillBar);
    if (slots.ChildCount() < 3) engine::Fail("the skill bar needs a third button");
    // The guided skills use the third button, index 2. Its skillId also selects the table row that
    // decides which attack is played.
    auto& button = RequiredOn<battle::CommanderSkillControllerManager>(slots.Child(2));
    auto& skill = data::RowAt(GlobalState::unitCommanderSkillDatas, button.skillId, "UnitCommanderSkill");
    auto type = skill.SkillType;
    t.SetStopTutorial(button.StartCooling(type));
    auto* player = battle::PlayerManager::instance.Get();
    if (!player) engine::Fail("the battle has no commander");
    player->currentSkillType = type;
    player->AttackSkillAction(type);
    auto* battle = battle::BattleManager::instance.Get();
    // Redraws the mana gauge as a share of the skill's cost: 30 mana for a skill costing 40 gives
    // 0.75. The test for a cost above 0 avoids a division by zero.
    if (button.gageMP && button.skillData && button.skillData->mana > 0 && battle)
        button.gageMP->fillAmount = battle->currentMP / button.skillData->mana;
    if (auto* step = t.CurrentStepObject()) step->SetActive(false);
    co_await engine::Seconds(row.WaitCloseTime);
    // The instance is asked for again instead of reusing the pointer from above, because the
    // commander may have gone during the wait.
    if (battle::PlayerManager::instance)
        battle::PlayerManager::instance->currentSkillType = data::SkillTypeEnumData::None;
    // Unlike Click and Close, a press only sets its flag and does not call CloseObject itself.
    t.condition.close.isPress = true;
}

} // namespace tutorial
