/*
 * Turns moments of play into named analytics events and passes them to the platform's event
 * service through the two Send overloads. Start asks the service whether its dependencies are
 * available and switches collection on if they are. Stage clears and unit unlocks are compared
 * with lists in the user status, which are saved after a change so that a repeat stays silent; the
 * other events go out on each call that passes its range check.
 */
#include "shell/analytics/AnalyticsManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "platform/Services.h"
#include "save/UserStatus.h"

#include <algorithm>
#include <fmt/format.h>

namespace shell {

using common::VexilUtil;
using data::GlobalState;

void AnalyticsManager::Awake() {
    engine::ClaimKeptInstance(instance, this);
}

void AnalyticsManager::Start() {
    // A copy that did not become the shared instance stops here, so the dependency check is asked
    // for once.
    if (instance.Get() != this) return;
    // The callback holds a Ref instead of a bare this, so it can tell whether the component still
    // exists when the answer arrives.
    engine::Ref<AnalyticsManager> self = this;
    platform::Services::Get().Events().CheckDependencies([self](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            VexilUtil::DebugLog("Enabling data collection.");
            platform::Services::Get().Events().SetCollectionEnabled(true);
            VexilUtil::DebugLog("Set user properties.");
            if (self) self->isEnabled = true;
        } else {
            VexilUtil::DebugLogError("Could not resolve all analytics dependencies: Unavailable");
        }
    });
}

void AnalyticsManager::Send(const std::string& event) {
    platform::Services::Get().Events().LogEvent(event);
}

void AnalyticsManager::Send(const std::string& event, const std::string& value) {
    platform::Services::Get().Events().LogEvent(event, "name", value);
}

void AnalyticsManager::OnSetTutorial(int type) {
    // Index 0 is a filler that lets the type number, 1 to 5, serve as the index directly.
    static const char* const events[] = {nullptr,
                                         "tutorial_lobby",
                                         "tutorial_battle1_1",
                                         "tutorial_battle1_2",
                                         "tutorial_battle1_3",
                                         "tutorial_inventory"};
    if (type >= 1 && type <= 5) Send(events[type]);
}

void AnalyticsManager::OnSetAdCoin(int aDReq) {
    static const char* const events[] = {nullptr,  "ad_CoinShop",   "ad_CoinAfterAction",
                                         "ad_Air", "ad_GetLv1Item", "ad_FireFight"};
    if (aDReq >= 1 && aDReq <= 5) Send(events[aDReq]);
}

void AnalyticsManager::OnSetTutorialV2(data::PhaseTypeEnumData phase) {
    int n = static_cast<int>(phase);
    if (n >= 2 && n <= 4) Send("tutorial_phase" + std::to_string(n));
}

void AnalyticsManager::OnSetTutorialV2Phase1(const std::string& paramValue) {
    if (!paramValue.empty()) Send("tutorial_phase1", paramValue);
}

void AnalyticsManager::OnSetCmdUpgrade(CmdUpgType type, int skillID, int lv) {
    // The order must match the values of CmdUpgType. SkillAttackUpgrade (1) for skill 12 at level
    // 3 sends "cmd_upgr_skill_atk" with the value "12_3".
    static const char* const events[] = {"cmd_upgr_tactics", "cmd_upgr_skill_atk", "cmd_upgr_skill_train"};
    int t = static_cast<int>(type);
    if (t >= 0 && t <= 2) Send(events[t], fmt::format("{0}_{1}", skillID, lv));
}

void AnalyticsManager::OnSetBattleClear(int stageId) {
    const auto& row = data::RowAt(GlobalState::stageStageDatas, stageId, "StageStage");
    using Kind = data::StageTypeEnumData;
    std::string stage = row.StageType == Kind::FoodFight   ? "food"
                        : row.StageType == Kind::FireFight ? "fire"
                                                           : std::to_string(row.StageNum);
    bool normal = row.Difficulty == data::DifficultyEnumData::Normal;
    // The saved lists cover chapters 1 to 10 and are indexed by chapter minus one, so a row
    // outside that range must leave before the indexing below.
    if (row.Chapter < 1 || row.Chapter > 10) return;
    // Stage 5 of chapter 3 on normal gives the event "clear_normal_ch3" with the value "3-5", kept
    // in clearNormalCh[2]; a FoodFight stage there gives "3-food". Every difficulty other than
    // Normal counts as hard.
    std::string event = fmt::format("clear_{0}_ch{1}", normal ? "normal" : "hard", row.Chapter);
    std::string value = fmt::format("{0}-{1}", row.Chapter, stage);
    auto& info = GlobalState::userStatus->analyticsInfo;
    auto& list = normal ? info.clearNormalCh[row.Chapter - 1] : info.clearHardCh[row.Chapter - 1];
    if (std::find(list.begin(), list.end(), value) != list.end()) return;
    list.push_back(value);
    Send(event, value);
    save::UserStatus::SaveData();
}

void AnalyticsManager::OnSetAllyMinionUnlock(int minionID) {
    const auto& row = data::RowAt(GlobalState::unitAllyMinionsDatas, minionID, "UnitAllyMinion");
    auto& info = GlobalState::userStatus->analyticsInfo;
    bool infantryFirst = false;
    if (row.ID == 3 && !info.isInfantryUnlock) {
        info.isInfantryUnlock = true;
        Send("tutorial_unlock_infantry");
        infantryFirst = true;
    }
    // The value joins the id and the English name with spaces removed, and it is also the key for
    // spotting repeats. Changing that name in the table therefore makes an unlocked unit count as
    // new.
    std::string value =
        fmt::format("{0}_{1}", minionID,
                    data::RowAt(GlobalState::localizationUnitDatas, row.NameID, "LocalizationUnit").EN);
    value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
    std::vector<std::string>* list = nullptr;
    const char* event = nullptr;
    if (row.Slot == "A") list = &info.unlockUnitA, event = "unlock_unit_a";
    if (row.Slot == "B") list = &info.unlockUnitB, event = "unlock_unit_b";
    if (row.Slot == "C") list = &info.unlockUnitC, event = "unlock_unit_c";
    // A slot other than A, B or C leaves the list null, and the test stops before the list or the
    // event name is used.
    if (list && std::find(list->begin(), list->end(), value) == list->end()) {
        list->push_back(value);
        Send(event, value);
        // This save also stores the infantry flag if it was set above.
        save::UserStatus::SaveData();
    } else if (infantryFirst) {
        Send("tutorial_unlock_infantry", value);
        save::UserStatus::SaveData();
    }
}

} // namespace shell
