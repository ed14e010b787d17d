/*
 * Pure arithmetic on the arguments, with nothing stored between calls. Randomness enters only
 * through the caller's draw, so a fixed draw gives repeatable results. The three random spreads
 * take their width from GetDeviation, which keeps the bounds in order.
 */
#include "units/common/DamageRules.h"

#include <cmath>

namespace units::rules {

float ShotRate(const data::UnitArmorTypeData& armour, data::ProjectileCategoryEnumData category) {
    return category == data::ProjectileCategoryEnumData::Bomb ? armour.DamageByBombRate
                                                              : armour.DamageByNormalRate;
}

float ShotDamage(const data::UnitArmorTypeData& armour, data::ProjectileCategoryEnumData category,
                 float damage) {
    // 25 at a rate of 0.5 is 12.5, which counts as 12; a product between 0 and 1 removes nothing.
    return std::floor(damage * ShotRate(armour, category));
}

float SplashDamage(const data::UnitArmorTypeData& armour, float damage) {
    return std::floor(damage * armour.DamageBySplashRate);
}

float KnockBack(const data::UnitArmorTypeData& armour, float amount, bool receiverIsEnemy) {
    float shift = amount * armour.KnockBackRate;
    return receiverIsEnemy ? shift : -shift;
}

float GetDeviation(float base, float fraction) {
    float dev = base * fraction;
    // A negative width would turn the draw's range around, so it becomes 0.
    return dev > 0 ? dev : 0;
}

float AllyShotDamage(float base, const FloatDraw& draw) {
    float dev = GetDeviation(base, 0.3f);
    return base + draw(-dev, dev);
}

float EnemyShotDamage(float base, const FloatDraw& draw) {
    float dev = GetDeviation(base, 0.3f);
    // A base of 100 gives 70 to 131, where an ally's shot ends at 130.
    return base + draw(-dev, dev + 1);
}

float NextDebuffTick(float previous, float deviance, const FloatDraw& draw) {
    float dev = GetDeviation(previous, deviance);
    // The width follows the previous tick, not the first, so it grows and shrinks with the damage.
    return previous + draw(-dev, dev);
}

int EffectiveExtraSkill(int extraSkillId1, int extraSkillId2) {
    if (extraSkillId1 >= 1) return extraSkillId1;
    if (extraSkillId2 >= 1) return extraSkillId2;
    return 0;
}

bool HealFits(std::string_view armourType, HealKind shot) {
    // The text must match exactly; TechnicalOfficer and None fit no armour here.
    if (armourType == "없음") return shot == HealKind::Medic;
    if (armourType == "경장갑" || armourType == "중장갑") return shot == HealKind::Mechanic;
    return false;
}

HealKind HealKindOfName(std::string_view name) {
    HealKind kind = HealKind::None;
    if (name.find("_mdic_1") != std::string_view::npos) kind = HealKind::Medic;
    if (name.find("_mdic_2") != std::string_view::npos) kind = HealKind::TechnicalOfficer;
    if (name.find("_mdic_3") != std::string_view::npos) kind = HealKind::Mechanic;
    return kind;
}

float RoundRatio(float hp, float max) {
    float ratio = hp / max; // single precision on purpose: 350/1000 lands just below 0.35
    // 250/1000 gives 2.5, then 2 and 0.2; 750/1000 gives 7.5, then 8 and 0.8. A max of 0 has no
    // usable ratio.
    double scaled = static_cast<double>(ratio) * 10.0;
    return static_cast<float>(std::nearbyint(scaled) / 10.0); // default mode rounds halves to even
}

float SplashHeight(float receiverY, float hpBarY) {
    // The absolute gap keeps the splash at or above the receiver: heights 2 and 4 give 3, and so
    // do 2 and 0.
    return receiverY + std::fabs(receiverY - hpBarY) * 0.5f;
}

} // namespace units::rules
