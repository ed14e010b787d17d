#pragma once
/// BossRules: the boss's decisions that need no scene: which phase its hit points put it in, the
/// weighted draw of a phase's skills, the fire sound of each attack, a shot's rolled damage and
/// the arcs its shells and bouncing blades follow.

#include "data/Enums.h"
#include "engine/core/Math.h"
#include "units/projectiles/Trajectory.h"

#include <string>
#include <string_view>
#include <vector>

namespace units::boss {

/// One skill of a phase with the cumulative percent up to and including it.
struct SkillInfo {
    int id = 0;
    float range = 0;
};

/// "id/percent" entries in order, each range the running total of the percents.
std::vector<SkillInfo> BuildSkillLots(const std::vector<std::string>& entries);

/// The first phase whose absolute threshold the hit points reach; the last phase when none does.
/// -1 only for an empty list.
int ChoosePhase(float currentHp, const std::vector<float>& triggerHp);

/// The skill a roll of 1 to 100 picks: a lone skill without a roll, else the first whose range
/// reaches the roll; -1 when the percents fall short of the roll.
int DrawSkill(const std::vector<SkillInfo>& lots, int roll);

/// The effect sound of boss row `bossId`'s attack started by `animParam`; OK (0) for none.
data::SFXKeyEnumData FireSound(int bossId, std::string_view animParam);

/// How far a shot's damage may stray either way: 30 % of a positive base, else nothing.
float DamageSpread(float base);

/// The arc from `from` to `to` with sideways pull `width` and lift `height`; its third point
/// takes the depth `z` the shot flies at.
BezierCurves BossArc(engine::Vec3 from, engine::Vec3 to, float width, float height, float z);

/// The lift of bounce `k` of a bouncing shot: none for the first throw, then the spawn height
/// shrinking with each bounce.
float BounceHeight(float firstHeight, int k);

/// Where a bouncing or arcing shot has come down: its landing point reached in x and height.
bool Landed(engine::Vec3 position, engine::Vec3 landing, float groundY);

} // namespace units::boss
