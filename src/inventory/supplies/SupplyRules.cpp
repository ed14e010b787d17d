/*
 * Turns rolls, gauge fills and counts into what the supply screens need. A draw rolls separately
 * for family and level, collects the recipe keys for that pair from the global tables, picks one
 * with equal chance and looks up its item id. The figure, counter and scroll functions depend on
 * their arguments alone.
 */
#include "inventory/supplies/SupplyRules.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace inventory {

using data::GlobalState;

// The limits are exclusive and tested in rising order: 49 gives level 1, 50 and 79 give level 2,
// and 80 gives level 3.
int DrawLevelFor(int roll) {
    if (roll < 50) return 1;
    if (roll < 80) return 2;
    return 3;
}

// Each test relies on the earlier ones having failed, so the order matters: 34 is UnitFood, 35
// UnitTool, 70 CommanderFood and 90 CommanderSkill.
DrawFamily DrawFamilyFor(int roll) {
    if (roll < 35) return DrawFamily::UnitFood;
    if (roll < 70) return DrawFamily::UnitTool;
    if (roll < 80) return DrawFamily::CommanderFood;
    if (roll < 90) return DrawFamily::CommanderTool;
    return DrawFamily::CommanderSkill;
}

namespace {

// The distribution includes both ends, hence n - 1: an n of 100 gives 0 to 99. n must be at least
// 1.
int Below(std::mt19937& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// The keys of one family's recipes at one level, in table order.
template <class Map> std::vector<std::string> KeysAt(const Map& byLevel, int level) {
    std::vector<std::string> keys;
    auto it = byLevel.find(level);
    // A level without an entry gives an empty list, which DrawSupplyItem turns into an error.
    if (it != byLevel.end())
        for (const auto& row : it->second)
            keys.push_back(row.Key);
    return keys;
}

std::vector<std::string> KeysFor(DrawFamily family, int level) {
    switch (family) {
    case DrawFamily::UnitFood:
        return KeysAt(GlobalState::minFdDicByLv, level);
    case DrawFamily::UnitTool:
        return KeysAt(GlobalState::minToDicByLv, level);
    case DrawFamily::CommanderFood:
        return KeysAt(GlobalState::comFdDicByLv, level);
    case DrawFamily::CommanderTool:
        return KeysAt(GlobalState::comToDicByLv, level);
    case DrawFamily::CommanderSkill:
        return KeysAt(GlobalState::comSkDicByLv, level);
    }
    return {};
}

} // namespace

DrawResult DrawSupplyItem(std::mt19937& rng) {
    if (GlobalState::minFdDic.empty())
        common::VexilUtil::DebugLog("Loading 씬부터 실행해야 전역변수가 생긴다. 지금은 아무것도 없음");
    const int kindRoll = Below(rng, 100);
    const int levelRoll = Below(rng, 100);
    std::vector<std::string> keys = KeysFor(DrawFamilyFor(kindRoll), DrawLevelFor(levelRoll));
    // Has to come before the pick, because Below needs at least one key.
    if (keys.empty()) return {-1, "1~3단계 레벨에 해당하는 아이템이 없음"};
    const std::string& key = keys[static_cast<size_t>(Below(rng, static_cast<int>(keys.size())))];
    auto item = GlobalState::itemInfoDic.find(key);
    if (item == GlobalState::itemInfoDic.end()) return {-1, "1~3단계 레벨에 해당하는 아이템이 없음"};
    return {item->second.ID, ""};
}

// Tested from full downwards, with the lower limits excluded: 0.3f still gives step 1, 0.5 gives
// step 2 and 1 gives step 4.
std::optional<FreemanAnimState> OpenStepFor(float fill) {
    if (fill >= 1) return FreemanAnimState::openStep4_Ani;
    if (fill > 0.6f) return FreemanAnimState::openStep3_Ani;
    if (fill > 0.3f) return FreemanAnimState::openStep2_Ani;
    if (fill > 0) return FreemanAnimState::openStep1_Ani;
    return std::nullopt;
}

FreemanAnimState StandbyFor(int boxes, bool hasInfiniteBar, bool afterUnbox) {
    if (boxes <= 0) return FreemanAnimState::standNone_Ani;
    if (hasInfiniteBar)
        return afterUnbox ? FreemanAnimState::standbyTReady_Ani : FreemanAnimState::standbyT_Ani;
    return afterUnbox ? FreemanAnimState::standbyFReady_Ani : FreemanAnimState::standbyF_Ani;
}

// A count of 7 in a grid of 60 gives "07 60", and 12 gives "12 60".
std::string SuppliesCounterText(int count, int total) {
    return fmt::format("{}{} {}", count < 10 && count >= 0 ? "0" : "", count, total);
}

float SuppliesScrollFor(int count, int total, int columns) {
    // Keeps the divisions below from dividing by zero.
    columns = std::max(1, columns);
    // Rounds up to whole rows: 19 items in 6 columns make (19 + 5) / 6 = 4 rows. Up to three rows
    // the view stays at the top; with a total of 60, which is 10 rows, the fourth row gives 1 -
    // 3/10 = 0.7.
    const int rows = (count + columns - 1) / columns;
    if (rows < 4) return 1;
    const int allRows = (total + columns - 1) / columns;
    return 1.0f - static_cast<float>(rows - 1) / static_cast<float>(allRows);
}

} // namespace inventory
