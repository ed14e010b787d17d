#pragma once
/// BattleSlot: what a battle takes from the save slot being played (the chosen stage, the deploy
/// line-up, the commander's build, the stage's last sub-mission results, the AD coins), read once
/// when the battle sets up. The developer driver and the tests may preset it to enter a battle
/// without a loaded slot.

#include "data/Enums.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace battle {

struct BattleSlot {
    struct Tactic {
        data::TacticsTypeEnumData type{};
        int statID = 0;
        int tacticsLv = 0;
        float battleStat = 0;
    };

    /// An equipped skill's cost and added cool-down at its current levels, and the attack row
    /// of its current attack level (-1: none known).
    struct Skill {
        float mana = 0;
        float coolTime = 0;
        int attackID = -1;
    };

    int currentStageId = 0;
    /// Unit rows of the unlocked deploy slots, in slot order.
    std::vector<int> deployUnits;
    /// Every deploy slot, locked ones included: its unit row and whether it is locked.
    std::vector<std::pair<int, bool>> deploySlots;
    std::vector<Tactic> tactics;
    int selectedCommanderIdx = 0;
    std::vector<int> skillSlots;
    std::map<int, Skill> skills;
    /// Ally unit row -> its attack and HP stat rows at the slot's levels.
    std::map<int, std::pair<int, int>> allyStats;
    std::optional<std::map<int, bool>> storedSubmissions;
    int adCoins = 0;
    bool english = false;

    /// A slot to use in place of the save slot.
    static std::optional<BattleSlot>& Preset();

    /// A slot on a stage for trying the battle: the first unit of each deploy group unlocked, the
    /// first commander as a new player has him (every tactic and skill at its first level), and
    /// the tables loaded already.
    static BattleSlot Fresh(int stageId);

    /// The preset when there is one, else the loaded save slot.
    static BattleSlot Read();
    /// Spends one AD coin from the slot's wallet (saved at once); false when none is left.
    static bool SpendAdCoin();
    static int AdCoins();
    /// Drops a pending raid of the slot, unsaved.
    static void ResetBattleSword();

    float TacticStat(data::TacticsTypeEnumData type, float fallback = 0) const;
};

} // namespace battle
