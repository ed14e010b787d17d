/*
 * Shows and hides the duel's boards and feeds them numbers from the shared FireFightManager
 * instance. Awake collects the screens and their labels, then Start takes the stage id and hands
 * the labels to the localization manager, so labels must be collected first. isPlaying separates
 * the guide pages read before the duel from those reopened during it, and the first OnCloseGuide
 * flips it. Boards that freeze the game do so through the global time scale, so each way of
 * closing or leaving them sets it back to 1. The scene moves go through MgmtScene.
 */
#include "campaign/duel/FireFightModalManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/duel/FireFightManager.h"
#include "common/LocalizationUtil.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/StaticInstance.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/Stage.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace campaign::duel {

using data::GlobalState;
using data::SFXKeyEnumData;
using Sheet = common::LocalizationManager::LabelObject::Sheet;

// Only guideClose and battleHelper are bound by child name here; FindScreens looks up the other
// screens by path. The operations are registered under string names, so renaming a method does not
// change the name it is known by, while changing the string does.
void FireFightModalManager::Describe(engine::Type<FireFightModalManager>& type) {
    type.Child("guideClose", &FireFightModalManager::guideClose, "GuideClose");
    type.Child("battleHelper", &FireFightModalManager::battleHelper, "ModalADCoin");
    type.Field("defeatMsgLocalIDs", &FireFightModalManager::defeatMsgLocalIDs);
    type.Operation("OnOpenGuide", &FireFightModalManager::OnOpenGuide);
    type.Operation("OnCloseGuide", &FireFightModalManager::OnCloseGuide);
    type.Operation("OnCloseEnemyTurn", &FireFightModalManager::OnCloseEnemyTurn);
    type.Operation("OnOpenCommanderTurn", &FireFightModalManager::OnOpenCommanderTurn);
    type.Operation("OnCloseCommanderTurn", &FireFightModalManager::OnCloseCommanderTurn);
    type.Operation("OnOpenBattleHelper", &FireFightModalManager::OnOpenBattleHelper);
    type.Operation("OnCloseBattleHelper", &FireFightModalManager::OnCloseBattleHelper);
    type.Operation("OnCloseWinGame", &FireFightModalManager::OnCloseWinGame);
    type.Operation("OnCloseDefeatGame", &FireFightModalManager::OnCloseDefeatGame);
    type.Operation("OnOpenPauseGame", &FireFightModalManager::OnOpenPauseGame);
    type.Operation("OnClosePauseGame", &FireFightModalManager::OnClosePauseGame);
    type.Operation("OnMoveToMap", &FireFightModalManager::OnMoveToMap);
    type.Operation("OnReTry", &FireFightModalManager::OnReTry);
    type.Operation("OnSceneMoveDefeat", &FireFightModalManager::OnSceneMoveDefeat);
    type.Operation("OnSceneMoveVictory", &FireFightModalManager::OnSceneMoveVictory);
}

// FindScreens has to run here because Start passes on the label lists it fills.
void FireFightModalManager::Awake() {
    engine::ClaimInstance(instance, this);
    FindScreens();
}

void FireFightModalManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Resolves one text below a screen and queues it in that screen's list. A null root returns
// silently, so one absent screen costs its own labels without a log line for each of them. A
// missing text under an existing root is logged and skipped, and the remaining labels are still
// added.
void FireFightModalManager::AddLabel(std::vector<LabelObject>& into, engine::Object* root, const char* path,
                                     Sheet sheet, int id) {
    if (!root) return;
    auto* target = kit::FindDeep(*root, path);
    if (!target) {
        common::VexilUtil::DebugLogError(fmt::format("label {0}/{1} is missing", root->Name(), path));
        return;
    }
    into.push_back(common::LocalizationManager::SetLocalObject(*target, path, sheet, id));
}

// The screens and their labels; every screen is a child of this object named as below.
void FireFightModalManager::FindScreens() {
    auto& me = object();
    // Clearing first keeps a second call from appending four more pages behind the existing ones.
    guides.clear();
    for (int n = 1; n <= 4; ++n) {
        // An entry is pushed even when its board is not found, which keeps the list index equal to
        // n - 1. OnOpenGuide relies on that: index 2 must mean Guide3.
        Guide g;
        g.root = me.Find(fmt::format("Guide{0}/board", n));
        AddLabel(g.localization, g.root.Get(), "txtGuide", Sheet::GUIText, 47);
        // The four pages use consecutive description rows: page 1 takes 575 and page 4 takes 578.
        AddLabel(g.localization, g.root.Get(), "infor0", Sheet::Description, 574 + n);
        AddLabel(g.localization, g.root.Get(), "btnOK/txt", Sheet::GUIText, 0);
        guides.push_back(std::move(g));
    }
    // The third page alone has a number to fill in, the enemy's accuracy. Its text is kept here
    // and written each time OnOpenGuide shows that page.
    if (guides.size() > 2 && guides[2].root) enemyAccuracy = kit::TextAt(*guides[2].root, "txtTarget");

    turnBoardMy.root = me.Find("turnBoardMy");
    AddLabel(turnBoardMy.localization, turnBoardMy.root.Get(), "turnInfor", Sheet::GUIText, 49);
    AddLabel(turnBoardMy.localization, turnBoardMy.root.Get(), "infor1", Sheet::Description, 587);
    AddLabel(turnBoardMy.localization, turnBoardMy.root.Get(), "infor2", Sheet::Description, 588);
    AddLabel(turnBoardMy.localization, turnBoardMy.root.Get(), "btnOK/txtOK", Sheet::GUIText, 0);

    turnBoardEnemy.root = me.Find("turnBoardEnemy");
    AddLabel(turnBoardEnemy.localization, turnBoardEnemy.root.Get(), "turnInfor", Sheet::GUIText, 48);
    AddLabel(turnBoardEnemy.localization, turnBoardEnemy.root.Get(), "infor1", Sheet::Description, 585);
    AddLabel(turnBoardEnemy.localization, turnBoardEnemy.root.Get(), "infor2", Sheet::Description, 586);
    AddLabel(turnBoardEnemy.localization, turnBoardEnemy.root.Get(), "infor5", Sheet::Label, 25);
    AddLabel(turnBoardEnemy.localization, turnBoardEnemy.root.Get(), "btnOK/txtOK", Sheet::GUIText, 0);
    // infor3 is not in the label list because OnOpenEnemyTurn writes a number into it.
    if (turnBoardEnemy.root) turnBoardEnemyAccuracy = kit::TextAt(*turnBoardEnemy.root, "infor3");

    resultMinigameWin.root = me.Find("ResultMinigameWin");
    auto* win = resultMinigameWin.root.Get();
    AddLabel(resultMinigameWin.localization, win, "txtTitle", Sheet::GUIText, 36);
    AddLabel(resultMinigameWin.localization, win, "txtInfor", Sheet::GUIText, 50);
    AddLabel(resultMinigameWin.localization, win, "txtDesc", Sheet::Description, 579);
    AddLabel(resultMinigameWin.localization, win, "btnHQ/Text", Sheet::GUIText, 40);
    AddLabel(resultMinigameWin.localization, win, "btnMap/Text", Sheet::GUIText, 127);
    AddLabel(resultMinigameWin.localization, win, "btnRetry/Text", Sheet::GUIText, 42);
    // The gold text and the sword are looked up only under an existing win screen, since both
    // searches dereference it.
    if (win) {
        rewardGold = kit::TextAt(*win, "txtGold");
        battleSword = kit::FindDeep(*win, "battleSword");
    }

    resultMinigameDefeat.root = me.Find("ResultMinigameDefeat");
    auto* lose = resultMinigameDefeat.root.Get();
    AddLabel(resultMinigameDefeat.localization, lose, "txtTitle", Sheet::GUIText, 37);
    AddLabel(resultMinigameDefeat.localization, lose, "txtInfor", Sheet::GUIText, 51);
    // txtInfor01 to txtInfor05 take description rows 580 to 584.
    for (int i = 1; i <= 5; ++i)
        AddLabel(resultMinigameDefeat.localization, lose, fmt::format("txtInfor0{}", i).c_str(),
                 Sheet::Description, 579 + i);
    // This row is the starting text. OnOpenDefeatGame writes a randomly chosen message into the
    // same object when the screen opens.
    AddLabel(resultMinigameDefeat.localization, lose, "txtDefeatMsg", Sheet::Description, 563);
    AddLabel(resultMinigameDefeat.localization, lose, "btnBack/Text", Sheet::GUIText, 40);
    AddLabel(resultMinigameDefeat.localization, lose, "btnNext/Text", Sheet::GUIText, 42);
    if (lose) txtDefeatMsg = kit::TextAt(*lose, "txtDefeatMsg");

    pause.root = me.Find("Pause");
    AddLabel(pause.localization, pause.root.Get(), "inGamePause/titleBoard/Text", Sheet::Description, 626);
    AddLabel(pause.localization, pause.root.Get(), "inGamePause/btnBase02/Button02/Text", Sheet::GUIText, 46);
    AddLabel(pause.localization, pause.root.Get(), "inGamePause/btnBase01/Button01/Text", Sheet::GUIText, 45);
}

void FireFightModalManager::Start() {
    // Without a save slot the id stays -1 and no stage data is touched.
    stageID = kit::HasSlot() ? kit::Stage().currentStageId : -1;
    if (kit::HasSlot()) kit::Stage().ResetBattleSword();
    SetLocalization();
}

// Prefers a localization manager on this same object and falls back to the shared one. If neither
// exists, the queued labels are left as they are.
void FireFightModalManager::SetLocalization() {
    auto* labels = object().Get<common::LocalizationManager>();
    if (!labels) labels = common::LocalizationManager::instance.Get();
    if (!labels) return;
    for (auto& g : guides)
        labels->SetStaticLocalizationObject(g.localization);
    for (auto* board : {&turnBoardMy, &turnBoardEnemy, &resultMinigameWin, &resultMinigameDefeat, &pause})
        labels->SetStaticLocalizationObject(board->localization);
}

// Serves both first reading and reopening, and is called again for each page turn. Before play it
// only swaps pages and leaves the time scale alone; during play it also moves the ribbon aside and
// stops the clock. The rules are paused in both cases until OnCloseGuide.
void FireFightModalManager::OnOpenGuide(int guideIdx) {
    auto* rules = FireFightManager::instance.Get();
    if (rules) rules->isPause = true;
    if (isPlaying) SetTurnRibbonAside(true);
    // The page to toggle is the board's parent. Just the page matching guideIdx stays on, so an
    // index outside the list hides them all.
    for (int i = 0; i < static_cast<int>(guides.size()); ++i)
        if (auto* board = guides[i].root.Get()) kit::Show(board->Parent(), i == guideIdx);
    // Accuracy is stored as a fraction, so 0.5 is shown as 50.
    if (guideIdx == 2 && rules)
        kit::SetText(enemyAccuracy.Get(), engine::FormatDecimal(rules->fightInfoData.Accuracy * 100.0));
    if (isPlaying) {
        engine::Time::SetTimeScale(0);
        // currGuideModalIdx still holds the previous page here. During play, going from page 2
        // back to page 0 sounds as OK, while opening page 0 from the closed state, where the index
        // is 0, sounds as a popup.
        kit::Sfx(guideIdx == 0 && currGuideModalIdx != 0 ? SFXKeyEnumData::OK : SFXKeyEnumData::PopupOpen);
    } else if (guideIdx != currGuideModalIdx) {
        // The index starts at 0, so the first showing of page 0 before play makes no sound.
        kit::Sfx(SFXKeyEnumData::OK);
    }
    // Must come after the sound choice, which compares against the old index.
    currGuideModalIdx = guideIdx;
}

// The first close starts the duel: it shows our turn's ribbon and sets isPlaying. Later closes
// only bring back a ribbon that OnOpenGuide had moved aside, so one that was already hidden stays
// hidden. Both paths unpause the rules and restart the clock.
void FireFightModalManager::OnCloseGuide() {
    for (auto& g : guides)
        if (auto* board = g.root.Get()) kit::Show(board->Parent(), false);
    guideClose->SetActive(true);
    auto* rules = FireFightManager::instance.Get();
    if (!isPlaying) {
        if (rules) rules->turnMy->SetActive(true);
        isPlaying = true;
    } else {
        SetTurnRibbonAside(false);
    }
    if (rules) rules->isPause = false;
    engine::Time::SetTimeScale(1);
    // Back to 0 so the next opening counts as a fresh popup and not as a page turn.
    currGuideModalIdx = 0;
    kit::Sfx(SFXKeyEnumData::PopupClose);
}

// The fraction becomes a whole percentage by cutting off the decimals: 0.456 is shown as 45.
void FireFightModalManager::OnOpenEnemyTurn(float accuracy) {
    kit::SetText(turnBoardEnemyAccuracy.Get(), std::to_string(static_cast<int>(accuracy * 100)));
    kit::Show(turnBoardEnemy.root.Get(), true);
}

void FireFightModalManager::OnCloseEnemyTurn() {
    kit::Show(turnBoardEnemy.root.Get(), false);
}

void FireFightModalManager::OnOpenCommanderTurn() {
    kit::Show(turnBoardMy.root.Get(), true);
}

void FireFightModalManager::OnCloseCommanderTurn() {
    kit::Show(turnBoardMy.root.Get(), false);
}

// The advert offer stops the clock and plays its own sounds while it is shown.
// The duel is over: neither side's turn ribbon stays up behind the result's title.
void FireFightModalManager::HideTurnRibbons() {
    if (auto* rules = FireFightManager::instance.Get())
        for (auto* ribbon : {rules->turnMy.Get(), rules->turnEnemy.Get()})
            kit::Show(ribbon, false);
}

// Our turn's ribbon sits where the titles of the tall boards (the guide, the advert offer) do,
// so it steps aside while one of them shows and comes back after.
// (The enemy's ribbon stays: its clip fires the enemy's shot, and showing it again would fire twice.)
void FireFightModalManager::SetTurnRibbonAside(bool aside) {
    // Remembers in turnRibbonAside whether this method was the one that hid the ribbon. A second
    // aside call, as when a guide page is turned, is ignored while the flag is set; otherwise it
    // would read the ribbon as inactive and lose the need to restore it. The return call shows the
    // ribbon only if the flag is set.
    auto* rules = FireFightManager::instance.Get();
    if (!rules || !rules->turnMy) return;
    if (aside && !turnRibbonAside) {
        turnRibbonAside = rules->turnMy->ActiveSelf();
        if (turnRibbonAside) rules->turnMy->SetActive(false);
    } else if (!aside) {
        if (turnRibbonAside) rules->turnMy->SetActive(true);
        turnRibbonAside = false;
    }
}

void FireFightModalManager::OnOpenBattleHelper() {
    SetTurnRibbonAside(true);
    battleHelper->SetActive(true);
}

void FireFightModalManager::OnCloseBattleHelper() {
    battleHelper->SetActive(false);
    SetTurnRibbonAside(false);
}

// Settles the win at the moment the screen opens, not on a button press. Each call records another
// clear and pays gold again, so it must run once per won duel.
void FireFightModalManager::OnOpenWinGame(int defaultRewardGold) {
    auto& stage = kit::Stage();
    auto* rules = FireFightManager::instance.Get();
    // Read before SetStageCleared stores the new count. On a first win prior is 0, the stage is
    // saved with 1, and WinGold below still receives 0.
    int prior = stage.GetStageClearCnt(stageID);
    // The returned flag decides whether the battle sword is shown on the board.
    bool raid = stage.SetStageCleared(stageID, true, prior + 1, rules ? rules->battleTime : 0, 1, {}, true);
    // The default reward stands when there is no rules object to supply the other two amounts.
    int gold = defaultRewardGold;
    if (rules)
        gold = WinGold(prior, defaultRewardGold, rules->fightInfoData.RewardGold2,
                       rules->fightInfoData.RewardGold3);
    auto& wallet = kit::Inventory().wallet;
    wallet.SetGoldCnt(wallet.GoldCnt() + gold);
    lastPaidGold = gold;

    kit::Show(battleSword.Get(), raid);
    kit::SetText(rewardGold.Get(), std::to_string(gold));
    HideTurnRibbons();
    kit::Show(resultMinigameWin.root.Get(), true);
    kit::Sfx(SFXKeyEnumData::MissionSuccess);
    if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetBattleClear(stageID);
    // Freezes the duel behind the result until the screen is closed or a scene move resets the
    // scale.
    engine::Time::SetTimeScale(0);
}

void FireFightModalManager::OnCloseWinGame() {
    kit::Show(resultMinigameWin.root.Get(), false);
    engine::Time::SetTimeScale(1);
}

// Shows one random message from defeatMsgLocalIDs; with an empty list the text already on the
// board stays.
void FireFightModalManager::OnOpenDefeatGame() {
    if (!defeatMsgLocalIDs.empty()) {
        // The upper bound has to be exclusive for the index to stay inside the list: the 12
        // default ids give indexes 0 to 11.
        int id = defeatMsgLocalIDs[engine::Random::Range(0, static_cast<int>(defeatMsgLocalIDs.size()))];
        kit::SetText(txtDefeatMsg.Get(), kit::Desc(id));
    }
    HideTurnRibbons();
    kit::Show(resultMinigameDefeat.root.Get(), true);
    kit::Sfx(SFXKeyEnumData::MissionFail);
    engine::Time::SetTimeScale(0);
}

void FireFightModalManager::OnCloseDefeatGame() {
    kit::Show(resultMinigameDefeat.root.Get(), false);
    engine::Time::SetTimeScale(1);
}

// Stops the game through the time scale alone; unlike the guide, it leaves the rules' isPause flag
// untouched.
void FireFightModalManager::OnOpenPauseGame() {
    kit::Show(pause.root.Get(), true);
    kit::Sfx(SFXKeyEnumData::PopupOpen);
    engine::Time::SetTimeScale(0);
}

void FireFightModalManager::OnClosePauseGame() {
    kit::Show(pause.root.Get(), false);
    kit::Sfx(SFXKeyEnumData::PopupClose);
    engine::Time::SetTimeScale(1);
}

// Guards the moves that dereference MgmtScene. The service is absent when the duel was entered
// without passing through Loading, which is what the logged message says.
bool FireFightModalManager::HasSceneService() const {
    if (shell::MgmtScene::instance) return true;
    common::VexilUtil::DebugLogError(
        "MgmtScene 인스턴스가 없는 것으로 보아 Loading을 거쳐오지 않은 것이 분명해");
    return false;
}

// Checks the service by itself and logs nothing when it is absent; the clock and the sound run
// either way.
void FireFightModalManager::OnMoveToMap() {
    engine::Time::SetTimeScale(1);
    kit::Sfx(SFXKeyEnumData::OK);
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->MoveScene(static_cast<int>(data::SceneEnumData::Chapter));
}

// Picks a random layout row before reloading the duel, so a retry can bring another fleet or
// happen to repeat the same one. Without layout rows the current id is kept.
void FireFightModalManager::OnReTry() {
    if (data::HasRows(GlobalState::fireFightStorageDatas))
        kit::Stage().currentFireFightId = engine::Random::Range(
            0, static_cast<int>(data::RowsOf(GlobalState::fireFightStorageDatas, "FireFightStorage").size()));
    OnSceneMoveDefeat(true);
}

// A replay loads the duel scene anew, and otherwise the scene history is popped. The service check
// comes first, so a failed check leaves the screen and the clock as they were.
void FireFightModalManager::OnSceneMoveDefeat(bool isReplay) {
    if (!HasSceneService()) return;
    // The result screen left the global scale at 0, so it is restored before the scene changes.
    engine::Time::SetTimeScale(1);
    kit::Sfx(SFXKeyEnumData::OK);
    if (isReplay)
        shell::MgmtScene::instance->MoveScene(static_cast<int>(data::SceneEnumData::FireFight));
    else
        shell::MgmtScene::instance->OnPopHistory();
}

// Goes on to the battle scene when isNext is true and to the lobby otherwise.
void FireFightModalManager::OnSceneMoveVictory(bool isNext) {
    if (!HasSceneService()) return;
    engine::Time::SetTimeScale(1);
    kit::Sfx(SFXKeyEnumData::OK);
    shell::MgmtScene::instance->MoveScene(
        static_cast<int>(isNext ? data::SceneEnumData::Battle : data::SceneEnumData::Lobby));
}

} // namespace campaign::duel
