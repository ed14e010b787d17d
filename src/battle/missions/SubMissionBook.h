#pragma once
/// SubMissionBook: the battle's side goals and the twelve detectors that mark them achieved or
/// lost. The detectors take the counters they judge as arguments, so the rules can be checked
/// without a battle; SubMissionManager feeds them from the battle.

#include "battle/missions/SubMissionData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace battle {

class SubMissionBook {
public:
    int calledSpecificUnitCnt = 0;
    std::vector<SubMissionData> missionDatas;
    std::vector<data::FunctionEnumData> activeMissionFuncs;
    bool isLoaded = false;
    /// Shows the achieved goal's text and plays its sound.
    std::function<void(const SubMissionData&)> onAchieved;

    /// Looks a text up by row of the sub-mission text table, and an ally unit's name by unit row.
    struct Texts {
        std::function<std::string(int)> submission;
        std::function<std::string(int)> allyUnitName;
    };
    /// Builds the goals from the stage's cells; `stored` is the stage's last clear status.
    void Build(const std::vector<std::string>& cells, const std::optional<std::map<int, bool>>& stored,
               const Texts& texts);

    /// Fills each "[N]" of `text` with the next parameter; surplus marks stay.
    static std::string FillText(const std::string& text, const std::vector<std::string>& values);
    /// Goals that start achieved and can only be lost.
    static bool StartsAchieved(data::FunctionEnumData func);

    SubMissionData* GetSubMissionData(data::FunctionEnumData func);
    void Success(SubMissionData& mission);
    void Failure(SubMissionData& mission) { mission.isSuccess = false; }

    void DetectTimeAttack1(float battleTime);
    void DetectTimeAttack2(float battleTime);
    void DetectCallAllyUnit1(int unitID);
    void DetectCallAllyUnit2(int unitID);
    void DetectAirbourne1(int calledAirborneCount);
    void DetectAirbourne2(int calledAirborneCount);
    void DetectBreakEnemyTransporter1(int enemyTransporterCount);
    void DetectBreakEnemyTransporter2();
    void DetectCommHPClear(float currentHp, float maxHp, bool isBattleEnd);
    void DetectDieAllyUnit(int calledAllyMinionCount, int alivedAllyMinionCount);
    void DetectPowerSkill(const std::vector<int>& angerSkillUseCnt);
    void DetectCommKill(int enemyKillCnt);

private:
    static int Param(const SubMissionData& mission, size_t index);
};

} // namespace battle
