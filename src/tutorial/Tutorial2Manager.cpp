/*
 * Plays the tutorial as a chain of table rows. OnPlay makes a row current and starts CoPlay, which
 * waits for the row's opening, shows its step, waits for its closing and calls OnPlay for the next
 * row; an End row goes to EndPhase, which pays the gifts and breaks the chain. Input handlers and
 * step actions work beside CoPlay, which follows them through the flags in condition. id and
 * phaseType name the current row and phase for all of them. Routines are collected in stops, so
 * that a restart or SetAllHide can end them together.
 */
#include "tutorial/Tutorial2Manager.h"

#include "battle/commander/PlayerManager.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Time.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"
#include "tutorial/TutorialFlowKind.h"
#include "tutorial/TutorialGiftListManager.h"
#include "tutorial/TutorialStepActions.h"
#include "tutorial/TutorialText.h"

#include <fmt/format.h>

namespace tutorial {

using data::FlowTypeEnumData;
using data::GlobalState;
using data::PhaseTypeEnumData;

namespace {

// Null when the slot list is not loaded, so callers check the result before using it.
save::SavedSlotInfo* CurrentSlotInfo() {
    if (!GlobalState::savedSlotInfoList) return nullptr;
    return GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId);
}

// Gives the topmost ancestor, or the object itself when it has no parent. Awake needs it because
// it keeps or destroys the whole tree, not just the node this component sits on.
engine::Object& RootOf(engine::Object& object) {
    engine::Object* o = &object;
    while (o->Parent())
        o = o->Parent();
    return *o;
}

void DebugLog(const std::string& text) {
    common::VexilUtil::DebugLog(text);
}

// Matches "Phase" plus the enum's number. Any other child name gives nothing, and Awake leaves
// that child out of phaseList.
std::optional<PhaseTypeEnumData> PhaseNamed(const std::string& name) {
    for (auto p : {PhaseTypeEnumData::Phase1, PhaseTypeEnumData::Phase2, PhaseTypeEnumData::Phase3,
                   PhaseTypeEnumData::Phase4})
        if (name == fmt::format("Phase{}", static_cast<int>(p))) return p;
    return std::nullopt;
}

} // namespace

void Tutorial2Manager::Describe(engine::Type<Tutorial2Manager>& type) {
    type.Field("isDev", &Tutorial2Manager::isDev);
    type.Field("isTest", &Tutorial2Manager::isTest);
    type.Field("phaseType", &Tutorial2Manager::phaseType);
    type.Operation("OnPlay", &Tutorial2Manager::OnPlay);
    type.Operation("OnClick", &Tutorial2Manager::OnClick);
    type.Operation("OnPressDown", &Tutorial2Manager::OnPressDown);
    type.Operation("OnPressUp", &Tutorial2Manager::OnPressUp);
    type.Operation("OnSkipCancel", &Tutorial2Manager::OnSkipCancel);
    type.Operation("SetMoveBtnRight", &Tutorial2Manager::SetMoveBtnRight);
    type.Operation("SetMoveBtnLeft", &Tutorial2Manager::SetMoveBtnLeft);
    type.Operation("SetPlayerWalkBoolAnim", &Tutorial2Manager::SetPlayerWalkBoolAnim);
}

void Tutorial2Manager::Awake() {
    // A later copy, such as one loaded again with its scene, removes its own tree and leaves the
    // first manager in charge.
    if (instance && instance.Get() != this) {
        engine::World::Get().Destroy(RootOf(object()));
        return;
    }
    instance = this;
    engine::World::Get().KeepAcrossLoads(RootOf(object()));
    box = object().Find("Box");
    bg = object().Find("BG");
    dontTouchMe = object().Find("DontTouchMe");
    skipBox = object().Find("SkipBox");
    pinnedMsg = object().Find("CommonMsg/tutMessage");
    if (pinnedMsg) pinnedMsgText = TutorialText::At(pinnedMsg.Get(), "txt");
    if (pinnedMsg) pinnedMsg->SetActive(false);
    if (skipBox) skipBox->SetActive(false);
    phaseList.clear();
    if (box)
        for (auto& child : box->Children())
            if (auto type = PhaseNamed(child->Name())) phaseList.push_back({*type, child.get()});
}

void Tutorial2Manager::Start() {
    // A copy that Awake turned away must not run the set-up.
    if (instance.Get() != this) return;
    StartRoutine(CoSetUp());
}

void Tutorial2Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

engine::Routine Tutorial2Manager::CoSetUp() {
    // A repeated gift type or default key is a fault of the tables: the set-up stops there and
    // what it has not built stays empty, so the tutorial never starts.
    if (GlobalState::rewardsTutorialData)
        for (auto& row : data::RowsOf(GlobalState::rewardsTutorialData, "RewardsTutorial"))
            if (!rewardsTutorialDic.emplace(row.TutorialRewardType, row.ID).second)
                engine::Fail("RewardsTutorial: the gift type {} stands twice",
                             static_cast<int>(row.TutorialRewardType));
    co_await engine::Until([] {
        return data::HasRows(GlobalState::tutorialFlowData) &&
               data::HasRows(GlobalState::tutorialDefaultValueData);
    });
    flowDataList = data::RowsOf(GlobalState::tutorialFlowData, "TutorialFlow");
    for (auto& row : flowDataList) {
        waitDic.emplace(row.WaitOpenTime, row.WaitOpenTime);
        waitDic.emplace(row.WaitCloseTime, row.WaitCloseTime);
        // emplace keeps the first row of each phase, so this holds the phase's starting row. The
        // ID is later used as a position in flowDataList, so the table's IDs must count from 0 in
        // row order.
        startIdDic.emplace(row.PhaseType, row.ID);
        // Rows without a message are stored too, so a phase's list stays in step with its rows;
        // SetLocalization looks entries up by the row's Index.
        phaseGuideMsg[row.PhaseType].push_back(row.GuideMessageID);
    }
    for (auto& row : data::RowsOf(GlobalState::tutorialDefaultValueData, "TutorialDefaultValue"))
        if (!defaultValue.emplace(row.TutorialDefaultKey, row.Value).second)
            engine::Fail("TutorialDefaultValue: the key {} stands twice",
                         static_cast<int>(row.TutorialDefaultKey));
}

bool Tutorial2Manager::IsNewerThanThreshold(const std::optional<std::string>& created,
                                            const std::string& threshold) {
    // The versions are compared as text and must differ: with threshold "1.2.0", a slot created in
    // "1.3.0" passes, while "1.2.0" itself and a slot without a version do not.
    if (!created || created->empty() || *created == threshold) return false;
    return threshold < *created;
}

// True means the slot is newer than the threshold, which is the case where StartTutorial plays.
// Without a threshold row, a slot with any non-empty version passes.
bool Tutorial2Manager::IsCompareOldVersion() const {
    auto* info = CurrentSlotInfo();
    auto it = defaultValue.find(data::TutorialDefaultKeyEnumData::NotAppliedUpToVersion);
    return IsNewerThanThreshold(info ? info->createdVersion : std::nullopt,
                                it == defaultValue.end() ? std::string() : it->second);
}

// A missing key or text that is no number counts as 0. For the timings read through this, 0 means
// no waiting: a hold step, for example, completes as soon as it is pressed.
float Tutorial2Manager::DefaultNumber(data::TutorialDefaultKeyEnumData key) const {
    auto it = defaultValue.find(key);
    if (it == defaultValue.end()) return 0;
    try {
        return std::stof(it->second);
    } catch (const std::exception&) {
        return 0;
    }
}

void Tutorial2Manager::StartTutorial(PhaseTypeEnumData phase) {
    DebugLog("StartTutorial");
    if (isDev) return;
    // In test mode the phase comes from the component's phaseType field instead of the argument,
    // so the argument is not checked there.
    if (!isTest && !startIdDic.count(phase)) return;
    if (isTest && phaseType == PhaseTypeEnumData::None) return;
    if (IsCompareOldVersion()) {
        // Routines of an earlier run are ended first; otherwise an old CoPlay could still advance
        // the chain beside the new one.
        StopAll();
        isLobbyStart = true;
        if (isTest) phase = phaseType;
        auto it = startIdDic.find(phase);
        if (it != startIdDic.end()) OnPlay(it->second);
        return;
    }
    // Slots from before the tutorial existed never see it.
    auto* info = CurrentSlotInfo();
    if (!info) return;
    for (auto p : {PhaseTypeEnumData::Phase1, PhaseTypeEnumData::Phase2, PhaseTypeEnumData::Phase3,
                   PhaseTypeEnumData::Phase4}) {
        info->SetPhaseData(p, true);
        save::SavedSlotInfoList::SaveData();
    }
}

// Fails on an id outside the table instead of returning null, so a routine calling it needs a
// current row. The press handlers test the range themselves first.
const data::TutorialFlowData& Tutorial2Manager::CurrentRow() const {
    if (id < 0 || id >= static_cast<int>(flowDataList.size())) engine::Fail("no tutorial row {}", id);
    return flowDataList[static_cast<size_t>(id)];
}

void Tutorial2Manager::OnPlay(int rowId) {
    DebugLog("OnPlay");
    // Stored before the range check on purpose of the handlers: with 40 rows, the step after row
    // 39 sets id to 40 and returns, and presses are then ignored because id is out of range.
    id = rowId;
    if (rowId < 0 || rowId >= static_cast<int>(flowDataList.size())) return;
    DebugLog("=============================");
    DebugLog(fmt::format("ID : {0}", rowId));
    const auto row = flowDataList[static_cast<size_t>(rowId)];
    phaseType = row.PhaseType;
    if (row.FlowType == FlowTypeEnumData::End)
        EndPhase(row);
    else
        SetStopTutorial(StartRoutine(CoPlay(row)));
    auto* user = GlobalState::userStatus.get();
    // The skip box is offered on the very first row, and only to a player who has cleared Phase4
    // before.
    if (rowId == 0 && user && user->tutorial.firstPhaseClear.count(PhaseTypeEnumData::Phase4) && skipBox)
        skipBox->SetActive(true);
}

// Clears what the previous row left behind. It has to run before the row's own routines start, or
// it would wipe the flags they set. It also rearms OnClick, and drops timerImg so that a hold
// gauge cannot write to the timer of an earlier step.
void Tutorial2Manager::ResetCondition() {
    condition = {};
    timerImg = nullptr;
    openWait = {};
    isDontTouchMe = true;
    isLobbyStart = false;
    firstList.clear();
    if (pinnedMsg) pinnedMsg->SetActive(false);
}

// The row is taken by value because OnPlay's local copy is gone once this routine has been
// suspended; a reference would dangle.
engine::Routine Tutorial2Manager::CoPlay(data::TutorialFlowData given) {
    DebugLog(fmt::format(" -> CoPlay {}", static_cast<int>(given.FlowType)));
    ResetCondition();
    const auto row = flowDataList[static_cast<size_t>(given.ID)];
    auto* user = GlobalState::userStatus.get();
    if (row.FlowType == FlowTypeEnumData::RubyReward && user &&
        user->tutorial.firstPhaseClear.count(phaseType)) {
        // Rubies come once per player.
        OnPlay(row.ID + 1);
        co_return;
    }
    if (!row.AnalyticsValue.empty() && shell::AnalyticsManager::instance)
        shell::AnalyticsManager::instance->OnSetTutorialV2Phase1(
            fmt::format("{0}_{1}", row.Index, row.AnalyticsValue));
    if (row.Open2Event == data::Open2EventEnumData::Wait) {
        // CoPlay waits for the flag, not for the routine to end, so an opening action may go on
        // running after the step is shown. The handle is also put in stops, so a restart ends it.
        openWait = StartRoutine(CoWaitOpenEvnt());
        SetStopTutorial(openWait);
        co_await engine::Until([this] { return condition.open.isWait; });
    }
    if (bg && bg->ActiveSelf() != row.isBg) bg->SetActive(row.isBg);
    // A lobby step has no overlay object of its own: the touch blocker goes away and the player
    // uses the real lobby, narrowed down by HideLobbyWay.
    if (TutorialFlowKind::IsLobbyStep(row.FlowType)) {
        if (dontTouchMe) dontTouchMe->SetActive(false);
        HideLobbyWay();
    } else {
        if (dontTouchMe) dontTouchMe->SetActive(isDontTouchMe);
        // Steps are found by position: a row with Index 2 shows the third child of its phase's
        // object.
        engine::Object* step = GetPhaseObj();
        if (!step || row.Index >= step->ChildCount())
            engine::Fail("the tutorial overlay has no step {} in phase {}", row.Index,
                         static_cast<int>(phaseType));
        auto& stepObj = step->Child(row.Index);
        // The gift's content is switched on before its parent, so the two appear together.
        if (auto reward = TutorialFlowKind::RewardKind(row.FlowType); reward && stepObj.ChildCount() > 0)
            stepObj.Child(0).SetActive(true);
        stepObj.SetActive(true);
        if (row.msgType == data::msgTypeEnumData::Pinned)
            ShowPinned(row.GuideMessageID);
        else
            SetLocalization(phaseType, row.Index, row.FlowType, stepObj);
        if (stepObj.ChildCount() > 0 && stepObj.Child(0).Find("timerBase"))
            SetStopTutorial(StartRoutine(CoShowTimeBase(&stepObj.Child(0))));
    }
    // Each kind of closing waits for its own flag. Press is set by CoConfirmGage on hold steps,
    // Wait has a routine started for it here, and None goes straight on to the next row.
    switch (row.Close2Event) {
    case data::Close2EventEnumData::Press:
        co_await engine::Until([this] { return condition.close.isPress; });
        break;
    case data::Close2EventEnumData::Wait:
        SetStopTutorial(StartRoutine(CoWaitCloseEvnt()));
        co_await engine::Until([this] { return condition.close.isWait; });
        break;
    case data::Close2EventEnumData::Click:
        co_await engine::Until([this] { return condition.close.isClick; });
        break;
    case data::Close2EventEnumData::None:
        break;
    }
    if (bg) bg->SetActive(false);
    // StartTutorial sets isLobbyStart and ResetCondition clears it when a row begins. A row that
    // gets here with the flag set has been overtaken by a restart and must not start its
    // successor.
    if (!isLobbyStart) OnPlay(row.ID + 1);
}

void Tutorial2Manager::ShowPinned(int guideMessageId) {
    if (!pinnedMsg) return;
    pinnedMsg->SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::TutorialPinnedMessage);
    // -1 stands for no message: the error is logged and the box keeps the text it had.
    if (guideMessageId == -1) {
        common::VexilUtil::DebugLogError(fmt::format("GuideMsg : [{0}] 다국어 에러", guideMessageId));
        return;
    }
    if (pinnedMsgText) pinnedMsgText->SetText(TutorialText::Guide(guideMessageId));
}

// Texts go into the step's first child, its content. Nothing is changed for a step without
// content, for content named after tabLionMark, or when the message id is missing or -1; the OK
// label is then left alone as well.
void Tutorial2Manager::SetLocalization(PhaseTypeEnumData phase, int index, FlowTypeEnumData flow,
                                       engine::Object& step) {
    if (step.ChildCount() == 0) return;
    auto& content = step.Child(0);
    if (content.Name().find("tabLionMark") != std::string::npos) return;
    auto* list = GetPhaseGuideMsgList(phase);
    if (!list || index >= static_cast<int>(list->size()) || (*list)[static_cast<size_t>(index)] == -1) return;
    TutorialText::Set(TutorialText::At(&content, "tutPopup/tutBase/tutScript"),
                      TutorialText::Guide((*list)[static_cast<size_t>(index)]));
    engine::ui::Text* ok = TutorialText::At(&content, "tutPopup/btnOK/txt");
    if (!ok) ok = TutorialText::At(&content, "btnOK/txt");
    if (!ok) return;
    // A step with a timer gets a different button label from one that closes on a plain tap.
    ok->SetText(content.Find("timerBase") ? TutorialText::Guide(72) : TutorialText::Gui(0));
    if (phase == PhaseTypeEnumData::Phase1 &&
        (flow == FlowTypeEnumData::ManaInfoModal || flow == FlowTypeEnumData::FoodInfoModal)) {
        TutorialText::Set(TutorialText::At(&content, "txt01"), TutorialText::Guide(59));
        TutorialText::Set(TutorialText::At(&content, "txt02"), TutorialText::Guide(60));
        TutorialText::Set(TutorialText::At(&content, "txt04"), TutorialText::Guide(58));
        TutorialText::Set(TutorialText::At(&content, "txt03"),
                          TutorialText::Guide(flow == FlowTypeEnumData::ManaInfoModal ? 56 : 57));
    }
}

// Hides the timer and the OK button at first and reveals them after a delay, so the step cannot be
// confirmed at once. It also sets timerImg, which the hold gauge fills.
engine::Routine Tutorial2Manager::CoShowTimeBase(engine::Object* content) {
    engine::Ref<engine::Object> c = content;
    auto* timerBase = c->Find("timerBase");
    auto* ok = c->Find("btnOK");
    if (!ok) ok = c->Find("tutPopup/btnOK");
    if (!timerBase || !ok) engine::Fail("a timed step needs its timer and its OK button");
    auto* timer = timerBase->Find("timer");
    if (!timer || !timer->Get<engine::ui::Image>()) engine::Fail("a timed step needs the timer image");
    timerImg = timer->Get<engine::ui::Image>();
    timerImg->fillAmount = 0;
    // Held as Refs because the step may be destroyed during the wait below; both are tested again
    // before use.
    engine::Ref<engine::Object> base = timerBase, button = ok;
    base->SetActive(false);
    button->SetActive(false);
    // Counted in real seconds, unlike the game-time pause in CoWaitOpenEvnt.
    co_await engine::RealSeconds(DefaultNumber(data::TutorialDefaultKeyEnumData::PressButtonShowTime));
    if (base) base->SetActive(true);
    if (button) button->SetActive(true);
}

engine::Routine Tutorial2Manager::CoWaitOpenEvnt() {
    DebugLog(" -> CoWaitOpenEvnt");
    // Copied before the pause, so the action gets the row this routine was started for even if id
    // has moved on by then.
    const data::TutorialFlowData row = CurrentRow();
    // The row's pause comes first, in game time, so that what the last step set going on the
    // screen underneath (the airborne's drop, say) is seen before the next bubble covers it.
    if (row.WaitOpenTime > 0) co_await engine::Seconds(row.WaitOpenTime);
    co_await TutorialStepActions::Open(*this, row);
}

engine::Routine Tutorial2Manager::CoWaitCloseEvnt() {
    DebugLog(" -> CoWaitCloseEvnt");
    // The action gets a reference into flowDataList, which CoSetUp fills once; changing that list
    // while a step runs would leave the reference dangling.
    co_await TutorialStepActions::Close(*this, CurrentRow());
}

engine::Routine Tutorial2Manager::CoOnClick() {
    DebugLog(" -> CoOnClick");
    co_await TutorialStepActions::Click(*this, CurrentRow());
}

engine::Routine Tutorial2Manager::CoOnPressDown() {
    DebugLog(" -> CoOnPressDown");
    co_await TutorialStepActions::Press(*this, CurrentRow());
}

void Tutorial2Manager::OnClick() {
    // One click per row: the flag stays set until ResetCondition clears it for the next row, so a
    // double tap does not run the action twice.
    if (condition.starting.isClick) return;
    condition.starting.isClick = true;
    DebugLog("OnClick");
    SetStopTutorial(StartRoutine(CoOnClick()));
}

void Tutorial2Manager::OnPressDown() {
    if (id < 0 || id >= static_cast<int>(flowDataList.size())) return;
    if (TutorialFlowKind::IsHoldStep(CurrentRow().FlowType)) {
        // A gauge still running is stopped first, or two of them would fill the same timer.
        gauge.Stop();
        gauge = StartRoutine(CoConfirmGage());
        SetStopTutorial(gauge);
        return;
    }
    SetStopTutorial(StartRoutine(CoOnPressDown()));
}

void Tutorial2Manager::OnPressUp() {
    DebugLog("OnPressUp");
    if (id < 0 || id >= static_cast<int>(flowDataList.size())) return;
    if (!TutorialFlowKind::IsHoldStep(CurrentRow().FlowType)) return;
    // Letting go early empties the gauge. The time held lives inside CoConfirmGage, so the next
    // press counts from zero again.
    if (timerImg) timerImg->fillAmount = 0;
    gauge.Stop();
}

// Fills the timer over LongPressTime in unscaled time, so it also runs while the game is paused.
// With a limit of 2 seconds, one second of holding shows 0.5. The last frame can overshoot, so the
// fill is set to exactly 1 afterwards.
engine::Routine Tutorial2Manager::CoConfirmGage() {
    DebugLog(" -> CoConfirmGage");
    float time = 0;
    const float max = DefaultNumber(data::TutorialDefaultKeyEnumData::LongPressTime);
    while (time < max) {
        co_await engine::NextFrame();
        time += engine::Time::UnscaledDeltaTime();
        if (timerImg) timerImg->fillAmount = time / max;
    }
    if (timerImg) timerImg->fillAmount = 1;
    // The step is closed before the flag is raised, because the flag lets CoPlay move on and
    // CurrentRow would then name another row.
    CloseObject(CurrentRow().Index);
    condition.close.isPress = true;
}

// Closes the phase for the slot, pays the gifts collected in rewards, then closes it for the
// player. Phase2 pays minItemList and Phase4 comItemList; both then return to the lobby and save
// the inventory. It does not call OnPlay, so the next phase waits for another StartTutorial.
void Tutorial2Manager::EndPhase(const data::TutorialFlowData& row) {
    if (auto* info = CurrentSlotInfo()) info->SetPhaseData(phaseType, false);
    auto* user = GlobalState::userStatus.get();
    auto pay = [](const std::vector<data::ItemItemInfoData>& items) {
        for (auto& item : items)
            save::Inventory::SetItemQty(item.Type, item.ID, 1, true);
    };
    if (phaseType == PhaseTypeEnumData::Phase2) pay(rewards.minItemList);
    if (phaseType == PhaseTypeEnumData::Phase4) {
        pay(rewards.comItemList);
        // Rubies come once per player, with the first slot that ever finishes.
        if (user && !user->tutorial.firstPhaseClear.count(phaseType)) {
            user->SetRubyCnt(user->RubyCnt() + rewards.ruby);
            save::UserStatus::SaveData();
        }
    }
    // Called after the ruby check above, so that check still sees only what earlier slots had
    // cleared.
    if (user) user->tutorial.SetPhaseData(phaseType, true);
    if (phaseType == PhaseTypeEnumData::Phase2 || phaseType == PhaseTypeEnumData::Phase4) {
        if (shell::MgmtScene::instance)
            shell::MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::Lobby), true);
        save::Inventory::SaveData();
    } else if (phaseType == PhaseTypeEnumData::Phase1 && !row.AnalyticsValue.empty() &&
               shell::AnalyticsManager::instance) {
        shell::AnalyticsManager::instance->OnSetTutorialV2Phase1(
            fmt::format("{0}_{1}", row.Index, row.AnalyticsValue));
    }
    if (dontTouchMe) dontTouchMe->SetActive(false);
    CloseObject(row.Index);
}

void Tutorial2Manager::CloseObject(int index) {
    DebugLog("CloseObject");
    engine::Object* phase = GetPhaseObj();
    if (!phase) engine::Fail("the tutorial overlay has no object for phase {}", static_cast<int>(phaseType));
    phase->Child(index).SetActive(false);
}

// Takes the phase number less one as the position, so phase 3 reads entry 2. phaseList keeps the
// order of Box's children, which must therefore stand in phase order without gaps. Null for None
// and for a phase without an object.
engine::Object* Tutorial2Manager::GetPhaseObj() const {
    int at = static_cast<int>(phaseType) - 1;
    if (at < 0 || at >= static_cast<int>(phaseList.size())) return nullptr;
    return phaseList[static_cast<size_t>(at)].obj.Get();
}

// Unlike CurrentRow this does not fail: without a current row or a matching child it returns null.
engine::Object* Tutorial2Manager::CurrentStepObject() const {
    if (id < 0 || id >= static_cast<int>(flowDataList.size())) return nullptr;
    auto* phase = GetPhaseObj();
    int index = flowDataList[static_cast<size_t>(id)].Index;
    return phase && index < phase->ChildCount() ? &phase->Child(index) : nullptr;
}

const std::vector<int>* Tutorial2Manager::GetPhaseGuideMsgList(PhaseTypeEnumData phase) const {
    auto it = phaseGuideMsg.find(phase);
    return it == phaseGuideMsg.end() ? nullptr : &it->second;
}

// Handles of finished routines stay here too, until StopAll empties the list; a gauge handle may
// be stopped both by OnPressUp and by StopAll.
void Tutorial2Manager::SetStopTutorial(engine::RoutineHandle handle) {
    stops.push_back(std::move(handle));
}

void Tutorial2Manager::StopAll() {
    for (auto& handle : stops)
        handle.Stop();
    stops.clear();
}

// Stops the run and hides the open steps of every phase, not just the given one. id goes back to
// the phase's first row. A phase without rows changes nothing at all.
void Tutorial2Manager::SetAllHide(PhaseTypeEnumData phase) {
    DebugLog("SetAllHide");
    auto it = startIdDic.find(phase);
    if (it == startIdDic.end()) return;
    id = it->second;
    StopAll();
    for (auto& p : phaseList)
        if (p.obj)
            for (auto& step : p.obj->Children())
                if (step->ActiveSelf()) step->SetActive(false);
}

data::PhaseTypeEnumData Tutorial2Manager::CurrentSlotPhase() {
    auto* info = CurrentSlotInfo();
    return info ? info->GetCurrentPhase() : PhaseTypeEnumData::None;
}

bool Tutorial2Manager::PhaseRunning() {
    return instance && CurrentSlotPhase() != PhaseTypeEnumData::None;
}

// Both characters of the pair stay visible in the lobby; the second also names the button that
// HideLobbyWay treats as the target. Phase3, for example, keeps min and targets map.
std::pair<Tutorial2Manager::LobbyChar, Tutorial2Manager::LobbyChar>
Tutorial2Manager::LobbyTargets(PhaseTypeEnumData phase) {
    switch (phase) {
    case PhaseTypeEnumData::Phase1:
        return {LobbyChar::None, LobbyChar::map};
    case PhaseTypeEnumData::Phase2:
        return {LobbyChar::min, LobbyChar::min};
    case PhaseTypeEnumData::Phase3:
        return {LobbyChar::min, LobbyChar::map};
    case PhaseTypeEnumData::Phase4:
        return {LobbyChar::min, LobbyChar::commander};
    default:
        return {LobbyChar::None, LobbyChar::None};
    }
}

// Narrows the lobby to the way the tutorial wants. Among the children with "btn" in their name,
// the target's stays visible with its button disabled, one containing "04" is left alone and the
// others are hidden. The target is matched by number, so character 3 looks for "03".
void Tutorial2Manager::HideLobbyWay() {
    DebugLog(" -> HideLobbyWay");
    if (TutorialStepActions::ActiveScene() != static_cast<int>(data::SceneEnumData::Lobby)) return;
    auto [a, b] = LobbyTargets(phaseType);
    const std::string target = fmt::format("0{0}", static_cast<int>(b));
    auto& buttons = TutorialStepActions::Required(paths::kLobbyButtons);
    for (auto& child : buttons.Children()) {
        const std::string& name = child->Name();
        if (name.find("btn") == std::string::npos) continue;
        if (name.find(target) != std::string::npos) {
            if (auto* button = child->Get<engine::ui::Button>()) button->SetEnabled(false);
        } else if (name.find("04") == std::string::npos) {
            child->SetActive(false);
        }
    }
    // The characters are numbered from 1 while their paths are stored from 0, hence c - 1.
    // commander, set and map are passed over, as are the two characters the phase keeps.
    for (int c = 1; c <= 6; ++c) {
        auto ch = static_cast<LobbyChar>(c);
        if (ch == LobbyChar::commander || ch == LobbyChar::set || ch == LobbyChar::map || ch == a || ch == b)
            continue;
        auto& character = TutorialStepActions::Required(paths::kLobbyCharacters[c - 1]);
        character.SetActive(false);
    }
}

void Tutorial2Manager::OnSkip() {
    // Keeps a second tap from paying the gifts twice.
    if (isSkiping) return;
    StartRoutine(CoSkip());
}

// Pays the gift table directly instead of playing the steps: gold and ad coins go to the wallet,
// drawn items through the gift popup's list. A slot must be in play, since its wallet is used
// without a check.
engine::Routine Tutorial2Manager::CoSkip() {
    isSkiping = true;
    auto* listObj = object().Find("tutGiftPopup");
    auto* list = listObj ? listObj->Get<TutorialGiftListManager>() : nullptr;
    int slots = list ? list->SlotCount() : 0;
    int allyCount = 0, commanderCount = 0;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    using R = data::TutorialRewardTypeEnumData;
    for (auto& row : data::RowsOf(GlobalState::rewardsTutorialData, "RewardsTutorial")) {
        switch (row.TutorialRewardType) {
        case R::Gold:
            wallet.SetGoldCnt(wallet.GoldCnt() + row.Value);
            break;
        case R::AdCoin:
            wallet.SetAdCnt(wallet.AdCnt() + row.Value);
            break;
        case R::AllyMinionLv1Item:
        case R::AllyCommanderLv1Item:
            if (list)
                (row.TutorialRewardType == R::AllyMinionLv1Item ? allyCount : commanderCount) +=
                    list->GiveDrawnItems(row.TutorialRewardType);
            break;
        // Rubies are left out: OnPlay offers the skip box to players who have cleared Phase4,
        // where EndPhase pays them once.
        case R::Ruby:
            break;
        }
    }
    // Both item gifts must have filled the popup's slots before the overlay is hidden. Without the
    // popup, slots and both counts are 0 and this passes at once.
    co_await engine::Until([&] { return allyCount == slots && commanderCount == slots; });
    object().SetActive(false);
}

void Tutorial2Manager::OnSkipCancel() {
    if (skipBox) skipBox->SetActive(false);
}

void Tutorial2Manager::SetMoveBtnRight(bool pressed) {
    Move(1, pressed);
}

void Tutorial2Manager::SetMoveBtnLeft(bool pressed) {
    Move(-1, pressed);
}

// A press stores 1 for right or -1 for left, and a release stores 0. The commander's battle state
// and walk animation are changed together; without a PlayerManager only moveDirection is kept.
void Tutorial2Manager::Move(int direction, bool pressed) {
    moveDirection = pressed ? direction : 0;
    if (auto* p = battle::PlayerManager::instance.Get())
        p->SetCommanderStatus(pressed ? battle::BattleState::Walk : battle::BattleState::Idle);
    SetPlayerWalkBoolAnim(pressed);
}

void Tutorial2Manager::SetPlayerWalkBoolAnim(bool isWalk) {
    if (auto* p = battle::PlayerManager::instance.Get()) p->SetWalkBoolAnim(isWalk ? 1 : 0);
}

} // namespace tutorial
