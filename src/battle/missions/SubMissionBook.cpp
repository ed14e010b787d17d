/*
 * Turns a stage's goal cells into mission records and judges them from counters the caller hands
 * in. Build fills two parallel lists, and each detector looks its goal up by function, so a
 * detector whose goal the stage doesn't have does nothing. Goals to be won go through Success,
 * which calls onAchieved on the change from open to achieved. Goals that start achieved are lost
 * silently, by clearing isSuccess. Build must run before the detectors, and running it again
 * discards all progress.
 */
#include "battle/missions/SubMissionBook.h"

#include "battle/spawn/SpawnSchedule.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/core/Error.h"

namespace battle {

using data::FunctionEnumData;

namespace {
constexpr std::string_view kMark = "[N]";
// The unit-deploy goals name an ally unit in their first parameter.
bool NamesAllyUnit(int missionId) {
    return missionId == 2 || missionId == 3;
}
// Keeps empty parts: an empty text gives one empty string, and "3&" gives "3" and "".
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(by, start);
        // For the last part `at` is npos, and npos minus start still exceeds what is left, so
        // substr takes the rest.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}
} // namespace

// A text without marks comes back unchanged whatever the values. Once it has one, it needs at
// least as many marks as values, or this throws. "Call [N] x [N]" with "Tank" and "3" gives "Call
// Tank x 3". Filled-in values are not searched for marks, because the search goes on in `text` and
// not in `out`.
std::string SubMissionBook::FillText(const std::string& text, const std::vector<std::string>& values) {
    if (text.find(kMark) == std::string::npos) return text;
    std::string out;
    size_t pos = 0;
    for (const std::string& value : values) {
        const size_t at = text.find(kMark, pos);
        if (at == std::string::npos) throw engine::Error("sub-mission text has fewer marks than parameters");
        out += text.substr(pos, at - pos) + value;
        pos = at + kMark.size();
    }
    return out + text.substr(pos);
}

bool SubMissionBook::StartsAchieved(FunctionEnumData func) {
    return func == FunctionEnumData::CallAllyUnit2 || func == FunctionEnumData::Airbourne2 ||
           func == FunctionEnumData::BreakEnemyTransporter2 || func == FunctionEnumData::CommHPClear ||
           func == FunctionEnumData::DieAllyUnit;
}

void SubMissionBook::Build(const std::vector<std::string>& cells,
                           const std::optional<std::map<int, bool>>& stored, const Texts& texts) {
    calledSpecificUnitCnt = 0;
    isLoaded = true;
    missionDatas.clear();
    activeMissionFuncs.clear();
    for (const std::string& cell : cells) {
        const size_t slash = cell.find('/');
        // Only the id is wanted here. What follows the slash is a parameter list and not a single
        // value, so a plain "/0" takes its place for the parser.
        const int id = static_cast<int>(SpawnSchedule::ParseEntry(cell.substr(0, slash) + "/0").id);
        const auto& row = data::RowAt(data::GlobalState::stageSubMissionDatas, id, "StageSubMission");
        // "2/5&3" yields the parameters "5" and "3". A cell without a slash yields one empty
        // parameter, which fills a mark with nothing and makes Param throw if a detector asks for
        // a number.
        const std::vector<std::string> params =
            slash == std::string::npos ? std::vector<std::string>{""} : Split(cell.substr(slash + 1), '&');
        // The unit's name goes into this copy only. missionParam must keep the number, since the
        // unit-deploy detectors compare it with the id of the unit called.
        std::vector<std::string> values = params;
        if (NamesAllyUnit(id) && !values.empty() && texts.allyUnitName)
            values[0] = texts.allyUnitName(std::stoi(values[0]));
        SubMissionData mission;
        mission.missionID = row.ID;
        mission.missionParam = params;
        mission.missionText = FillText(texts.submission ? texts.submission(row.Submission) : "", values);
        mission.funcNameDetect = row.Function;
        mission.isSuccess = StartsAchieved(row.Function);
        // A goal once achieved stays achieved on a replay; one lost earlier may still be won.
        if (stored) {
            // Set directly and not through Success, so a goal carried over from an earlier clear
            // shows no toast. A stored false leaves the starting state alone.
            auto it = stored->find(row.ID);
            if (it != stored->end() && it->second) mission.isSuccess = true;
        }
        // The two lists grow together: GetSubMissionData finds an index in one and uses it in the
        // other.
        missionDatas.push_back(std::move(mission));
        activeMissionFuncs.push_back(row.Function);
    }
}

// The pointer leads into missionDatas and is good only until the next Build. If two goals share a
// function, the first one is found.
SubMissionData* SubMissionBook::GetSubMissionData(FunctionEnumData func) {
    for (size_t i = 0; i < activeMissionFuncs.size(); ++i)
        if (activeMissionFuncs[i] == func) return &missionDatas[i];
    return nullptr;
}

void SubMissionBook::Success(SubMissionData& mission) {
    if (mission.isSuccess) return;
    mission.isSuccess = true;
    if (onAchieved) onAchieved(mission);
}

// `index` counts from 0, while the error text counts from 1. stoi stops at the first character
// that is not part of the number, so "12x" reads as 12; text without a leading number, or one too
// large for an int, ends in the error.
int SubMissionBook::Param(const SubMissionData& mission, size_t index) {
    if (index >= mission.missionParam.size())
        throw engine::Error("sub-mission " + std::to_string(mission.missionID) + " lacks parameter " +
                            std::to_string(index + 1));
    try {
        return std::stoi(mission.missionParam[index]);
    } catch (const std::exception&) {
        throw engine::Error("sub-mission " + std::to_string(mission.missionID) + " parameter \"" +
                            mission.missionParam[index] + "\" is not a number");
    }
}

// The limit itself doesn't count: with a parameter of 180, 179.9 wins and 180 does not.
void SubMissionBook::DetectTimeAttack1(float battleTime) {
    if (auto* m = GetSubMissionData(FunctionEnumData::TimeAttack1);
        m && battleTime < static_cast<float>(Param(*m, 0)))
        Success(*m);
}

void SubMissionBook::DetectTimeAttack2(float battleTime) {
    if (auto* m = GetSubMissionData(FunctionEnumData::TimeAttack2);
        m && battleTime > static_cast<float>(Param(*m, 0)))
        Success(*m);
}

void SubMissionBook::DetectCallAllyUnit1(int unitID) {
    auto* m = GetSubMissionData(FunctionEnumData::CallAllyUnit1);
    if (!m) return;
    // With the parameters "5&3", the third call of unit 5 wins. The count belongs to the book and
    // not to the mission; Build sets it back to 0.
    if (unitID == Param(*m, 0)) ++calledSpecificUnitCnt;
    if (calledSpecificUnitCnt >= Param(*m, 1)) Success(*m);
}

void SubMissionBook::DetectCallAllyUnit2(int unitID) {
    if (auto* m = GetSubMissionData(FunctionEnumData::CallAllyUnit2); m && unitID == Param(*m, 0))
        m->isSuccess = false;
}

void SubMissionBook::DetectAirbourne1(int calledAirborneCount) {
    if (auto* m = GetSubMissionData(FunctionEnumData::Airbourne1); m && calledAirborneCount >= Param(*m, 0))
        Success(*m);
}

void SubMissionBook::DetectAirbourne2(int calledAirborneCount) {
    if (auto* m = GetSubMissionData(FunctionEnumData::Airbourne2); m && calledAirborneCount > 0)
        m->isSuccess = false;
}

void SubMissionBook::DetectBreakEnemyTransporter1(int enemyTransporterCount) {
    if (auto* m = GetSubMissionData(FunctionEnumData::BreakEnemyTransporter1);
        m && enemyTransporterCount <= 0)
        Success(*m);
}

void SubMissionBook::DetectBreakEnemyTransporter2() {
    if (auto* m = GetSubMissionData(FunctionEnumData::BreakEnemyTransporter2)) m->isSuccess = false;
}

// While the battle runs the goal follows the hit points both ways. With a parameter of 30, 30 of
// 120 is 25 percent and loses it; healing to 40 of 120, about 33 percent, wins it back. Exactly 30
// percent still counts as achieved.
void SubMissionBook::DetectCommHPClear(float currentHp, float maxHp, bool isBattleEnd) {
    auto* m = GetSubMissionData(FunctionEnumData::CommHPClear);
    if (!m) return;
    if (currentHp / maxHp * 100 < static_cast<float>(Param(*m, 0)))
        m->isSuccess = false;
    else if (isBattleEnd)
        Success(*m);
    else
        m->isSuccess = true;
}

void SubMissionBook::DetectDieAllyUnit(int calledAllyMinionCount, int alivedAllyMinionCount) {
    // Units gone are those called minus those alive: 12 called and 7 alive make 5, which loses a
    // goal whose parameter is 5.
    if (auto* m = GetSubMissionData(FunctionEnumData::DieAllyUnit);
        m && calledAllyMinionCount - alivedAllyMinionCount >= Param(*m, 0))
        m->isSuccess = false;
}

void SubMissionBook::DetectPowerSkill(const std::vector<int>& angerSkillUseCnt) {
    auto* m = GetSubMissionData(FunctionEnumData::PowerSkill);
    if (!m) return;
    const int level = Param(*m, 0);
    // Levels count from 1 and the array from 0, so "2&3" asks for angerSkillUseCnt[1] to be 3. A
    // level outside the array never wins. The count must match exactly when this is called, but
    // further uses don't take the goal back.
    if (level >= 1 && level <= static_cast<int>(angerSkillUseCnt.size()) &&
        angerSkillUseCnt[static_cast<size_t>(level - 1)] == Param(*m, 1))
        Success(*m);
}

void SubMissionBook::DetectCommKill(int enemyKillCnt) {
    if (auto* m = GetSubMissionData(FunctionEnumData::CommKill); m && enemyKillCnt >= Param(*m, 0))
        Success(*m);
}

} // namespace battle
