#pragma once
/// SandBox: what the battle asks of a designers' test bench placed in its scene. While one
/// exists when a battle part sets itself up, that part takes the line-up, the enemy kinds, the
/// units' rows and the shots' paths from the bench, and the stage's own flow stays off.

#include "data/Rows.h"
#include "engine/core/Error.h"

#include <vector>

namespace units {

class SandBox {
public:
    /// The first bench of the scene, or none.
    static inline SandBox* instance = nullptr;

    virtual ~SandBox() = default;

    /// The bench; an engine::Error once it is gone.
    static SandBox& Get() {
        if (!instance) throw engine::Error("the test bench has left the scene");
        return *instance;
    }

    /// Lays the lanes out anew, into the battle and into the bench's own list.
    virtual void SetUnitPos() = 0;
    /// Fills the factory's spawn tables from the slots, first building the slots when asked.
    virtual void SetCustomSlotUnit(bool isStart) = 0;
    /// The rows of an ally that one of the slots deploys; an engine::Error for any other unit.
    virtual void InitAllyMinionStat(int unitId, data::UnitAllyMinionData& unit,
                                    data::UnitAllyMinionStat_ATTData& att,
                                    data::UnitAllyMinionStat_HPData& hp) = 0;
    /// The rows of an enemy one of the slots holds; an engine::Error for any other unit.
    virtual void InitEnemyMinionStat(int unitId, data::UnitEnemyMinionData& unit,
                                     data::UnitEnemyMinionStatData& stat) = 0;
    /// The unit each ally slot deploys, in slot order; -1 for an empty slot.
    virtual std::vector<int> AllySlotUnitIds() const = 0;
    /// The enemy unit each enemy slot holds; -1 for an empty slot.
    virtual std::vector<int> EnemySlotUnitIds() const = 0;
    /// The shot path at this position of the bench's list; an engine::Error past its end.
    virtual data::UnitTrajectoryData Trajectory(int position) const = 0;
};

} // namespace units
