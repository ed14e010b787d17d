#include "tutorial/Tutorial2Manager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/World.h"
#include "save/Inventory.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace tutorial {

using data::GlobalState;
using data::PhaseTypeEnumData;

namespace {

save::SavedSlotInfo* CurrentSlotInfo() {
    if (!GlobalState::savedSlotInfoList) return nullptr;
    return GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId);
}

engine::Object& RootOf(engine::Object& object) {
    engine::Object* o = &object;
    while (o->Parent())
        o = o->Parent();
    return *o;
}

void DebugLog(const std::string& text) {
    common::VexilUtil::DebugLog(text);
}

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
}

void Tutorial2Manager::Awake() {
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
    if (pinnedMsg) pinnedMsg->SetActive(false);
    if (skipBox) skipBox->SetActive(false);
    phaseList.clear();
    if (box)
        for (auto& child : box->Children())
            if (auto type = PhaseNamed(child->Name())) phaseList.push_back({*type, child.get()});
}

void Tutorial2Manager::Start() {
    if (instance.Get() != this) return;
    StartRoutine(CoSetUp());
}

void Tutorial2Manager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::Routine Tutorial2Manager::CoSetUp() {
    // A repeated gift type or default key is a fault of the tables: the set-up stops there and
    // what it has not built stays empty, so the tutorial never starts.
    if (GlobalState::rewardsTutorialData)
        for (auto& row : *GlobalState::rewardsTutorialData)
            if (!rewardsTutorialDic.emplace(row.TutorialRewardType, row.ID).second)
                engine::Fail("RewardsTutorial: the gift type {} stands twice",
                             static_cast<int>(row.TutorialRewardType));
    co_await engine::Until([] {
        return data::HasRows(GlobalState::tutorialFlowData) &&
               data::HasRows(GlobalState::tutorialDefaultValueData);
    });
    flowDataList = *GlobalState::tutorialFlowData;
    for (auto& row : flowDataList) {
        startIdDic.emplace(row.PhaseType, row.ID);
        phaseGuideMsg[row.PhaseType].push_back(row.GuideMessageID);
    }
    for (auto& row : *GlobalState::tutorialDefaultValueData)
        if (!defaultValue.emplace(row.TutorialDefaultKey, row.Value).second)
            engine::Fail("TutorialDefaultValue: the key {} stands twice",
                         static_cast<int>(row.TutorialDefaultKey));
}

bool Tutorial2Manager::IsNewerThanThreshold(const std::optional<std::string>& created,
                                            const std::string& threshold) {
    if (!created || created->empty() || *created == threshold) return false;
    return threshold < *created;
}

bool Tutorial2Manager::IsCompareOldVersion() const {
    auto* info = CurrentSlotInfo();
    auto it = defaultValue.find(data::TutorialDefaultKeyEnumData::NotAppliedUpToVersion);
    return IsNewerThanThreshold(info ? info->createdVersion : std::nullopt,
                                it == defaultValue.end() ? std::string() : it->second);
}

void Tutorial2Manager::StartTutorial(PhaseTypeEnumData phase) {
    DebugLog("StartTutorial");
    if (isDev) return;
    if (!isTest && !startIdDic.count(phase)) return;
    if (isTest && phaseType == PhaseTypeEnumData::None) return;
    if (IsCompareOldVersion()) {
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

void Tutorial2Manager::OnPlay(int rowId) {
    DebugLog("OnPlay");
    id = rowId;
    if (rowId < 0 || rowId >= static_cast<int>(flowDataList.size())) return;
    DebugLog("=============================");
    DebugLog(fmt::format("ID : {0}", rowId));
    const auto row = flowDataList[static_cast<size_t>(rowId)];
    phaseType = row.PhaseType;
    if (row.FlowType == data::FlowTypeEnumData::End) EndPhase(row);
    auto* user = GlobalState::userStatus.get();
    if (rowId == 0 && user && user->tutorial.firstPhaseClear.count(PhaseTypeEnumData::Phase4) && skipBox)
        skipBox->SetActive(true);
}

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

engine::Object* Tutorial2Manager::GetPhaseObj() const {
    int at = static_cast<int>(phaseType) - 1;
    if (at < 0 || at >= static_cast<int>(phaseList.size())) return nullptr;
    return phaseList[static_cast<size_t>(at)].obj.Get();
}

const std::vector<int>* Tutorial2Manager::GetPhaseGuideMsgList(PhaseTypeEnumData phase) const {
    auto it = phaseGuideMsg.find(phase);
    return it == phaseGuideMsg.end() ? nullptr : &it->second;
}

void Tutorial2Manager::SetStopTutorial(engine::RoutineHandle handle) {
    stops.push_back(std::move(handle));
}

void Tutorial2Manager::StopAll() {
    for (auto& handle : stops)
        handle.Stop();
    stops.clear();
}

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

bool Tutorial2Manager::PhaseRunning() {
    if (!instance) return false;
    auto* info = CurrentSlotInfo();
    return info && info->GetCurrentPhase() != PhaseTypeEnumData::None;
}

} // namespace tutorial
