#pragma once
/// SubMissionData: one side goal of the current battle, its text and whether it is achieved.

#include "data/Enums.h"

#include <string>
#include <vector>

namespace battle {

struct SubMissionData {
    int missionID = 0;
    std::vector<std::string> missionParam;
    std::string missionText;
    data::FunctionEnumData funcNameDetect = data::FunctionEnumData::TimeAttack1;
    bool isSuccess = false;
};

} // namespace battle
