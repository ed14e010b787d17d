/*
 * Pure functions with no stored state: the same input gives the same answer, and any random roll
 * is made by the caller. BuildSkillLots prepares the running totals that DrawSkill searches.
 */
#include "units/boss/BossRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace units::boss {

using data::SFXKeyEnumData;

// "3/20", "5/30", "7/50" become ranges 20, 50 and 100. An entry without a slash adds 0, so in a
// longer list no roll from 1 up can pick it.
std::vector<SkillInfo> BuildSkillLots(const std::vector<std::string>& entries) {
    std::vector<SkillInfo> lots;
    for (const auto& entry : entries) {
        auto slash = entry.find('/');
        SkillInfo lot;
        lot.id = std::atoi(entry.substr(0, slash).c_str());
        float percent = slash == std::string::npos ? 0 : std::strtof(entry.c_str() + slash + 1, nullptr);
        lot.range = percent + (lots.empty() ? 0 : lots.back().range);
        lots.push_back(lot);
    }
    return lots;
}

// Thresholds must run from high to low. With {1000, 600, 300}, 700 hit points give phase 1 and 100
// give phase 2; the last threshold is never compared.
int ChoosePhase(float currentHp, const std::vector<float>& triggerHp) {
    if (triggerHp.empty()) return -1;
    for (size_t i = 0; i + 1 < triggerHp.size(); ++i)
        if (currentHp >= triggerHp[i]) return static_cast<int>(i);
    return static_cast<int>(triggerHp.size()) - 1;
}

// Bounds are inclusive: with ranges 20, 50 and 100, a roll of 20 takes the first skill and 21 the
// second.
int DrawSkill(const std::vector<SkillInfo>& lots, int roll) {
    if (lots.size() == 1) return lots.front().id;
    for (const auto& lot : lots)
        if (lot.range >= static_cast<float>(roll)) return lot.id;
    return -1;
}

SFXKeyEnumData FireSound(int bossId, std::string_view animParam) {
    using K = SFXKeyEnumData;
    constexpr K O = K::OK;
    // Columns: Attack1 to Attack4, then any other trigger.
    static const std::array<std::array<K, 5>, 10> table{{
        {K::EhrhardtMGSpray, K::EhrhardtMGSpray, K::EhrhardtMGSpray, K::EhrhardtMGSpray, K::EhrhardtMGSpray},
        {K::PrimeCannonFire, K::PrimeCannonFire, K::PrimeCannonFire, K::PrimeCannonFire, K::PrimeCannonFire},
        {K::MultiLauncherCarFire, K::MultiLauncherCarFire, K::MultiLauncherCarFire, K::MultiLauncherCarFire,
         K::MultiLauncherCarFire},
        {K::DoubleBarrelAirshipMGFire, K::DoubleBarrelAirshipBombFire, O, O, O},
        {K::DoraRailGun6ShotMGFire, K::DoraRailGunMiniCannonFire, K::DoraRailGunBumperAttack, O, O},
        {K::FlyingSaucerBladeThrow, K::FlyingSaucerSpinBlade, O, O, O},
        {K::FlyingBoatRocketFire, K::FlyingBoatCannonFire, O, O, O},
        {K::SubmarineRocketFire, K::SubmarineCannonFire, O, O, O},
        {K::LandCruiserDotAttack, K::LandCruiserSubGunRocketFire, K::LandCruiserMainGunFire,
         K::LandCruiserMGFire, O},
        {K::LimousineGrinder, K::LimousineLaserFire, K::LimousineCannonFire, O, O},
    }};
    // The boss id is the row index, so table rows must stay in id order.
    if (bossId < 0 || bossId >= static_cast<int>(table.size())) return O;
    size_t column = 4;
    if (animParam == "Attack1")
        column = 0;
    else if (animParam == "Attack2")
        column = 1;
    else if (animParam == "Attack3")
        column = 2;
    else if (animParam == "Attack4")
        column = 3;
    return table[static_cast<size_t>(bossId)][column];
}

float DamageSpread(float base) {
    float d = base * 0.3f;
    return d > 0 ? d : 0;
}

// With width 0 the control points sit straight above both ends: from (0, 1) to (-10, 0) with
// height 3 they are (0, 4) and (-10, 4), and the arc ends at (-10, -0.2). p4 is filled before p3
// because p3 reads its height.
BezierCurves BossArc(engine::Vec3 from, engine::Vec3 to, float width, float height, float z) {
    BezierCurves c;
    c.p1 = from;
    c.p2 = {from.x + width, from.y + height, from.z};
    c.p4 = {to.x, to.y - 0.2f, from.z};
    c.p3 = {to.x - width, std::max(c.p1.y, c.p4.y) + height, z};
    return c;
}

// A first height of 7 gives 10 for bounce 1 and 5 for bounce 2.
float BounceHeight(float firstHeight, int k) {
    return k <= 0 ? 0 : firstHeight / (static_cast<float>(k) * 0.7f);
}

// Both tests are one-sided: any x left of the landing counts as reached, which suits shots flying
// left.
bool Landed(engine::Vec3 position, engine::Vec3 landing, float groundY) {
    return position.y - groundY < 0.01f && position.x - landing.x < 0.01f;
}

} // namespace units::boss
