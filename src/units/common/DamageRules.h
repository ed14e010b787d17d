#pragma once
/// DamageRules: the arithmetic every shooter and receiver of the battle shares, free of any scene:
/// armour rates and their rounding, the spread a shooter gives its damage, knock-back, the
/// wandering damage of debuff ticks, which extra skill counts, which heal fits which armour, and
/// the one-decimal rounding of the base's damage state.

#include "data/Enums.h"
#include "data/Rows.h"

#include <functional>
#include <string_view>

namespace units {

/// Kind of heal shot, read off its name; also the kind of the unit that fires it.
enum class HealKind { None = 0, Medic = 1, TechnicalOfficer = 2, Mechanic = 3 };

/// A float drawn from [a, b], both ends included (the engine's draw in the game).
using FloatDraw = std::function<float(float a, float b)>;

namespace rules {

/// Multiplier of a shot on this armour: only Bomb takes the bomb rate.
float ShotRate(const data::UnitArmorTypeData& armour, data::ProjectileCategoryEnumData category);
/// Hit points a shot removes: floor(damage x rate).
float ShotDamage(const data::UnitArmorTypeData& armour, data::ProjectileCategoryEnumData category,
                 float damage);
/// Hit points a splash removes: floor(damage x splash rate).
float SplashDamage(const data::UnitArmorTypeData& armour, float damage);
/// Shift along x: enemies are pushed right (+), allies and the officer left (-).
float KnockBack(const data::UnitArmorTypeData& armour, float amount, bool receiverIsEnemy);

/// base x fraction when that is above 0, else 0.
float GetDeviation(float base, float fraction);
/// An ally shot's damage: base plus a draw from [-dev, dev].
float AllyShotDamage(float base, const FloatDraw& draw);
/// An enemy shot's (and the officer's heal): base plus a draw from [-dev, dev + 1].
float EnemyShotDamage(float base, const FloatDraw& draw);
/// The next debuff tick's damage: the previous one wandered by a draw within its deviance.
float NextDebuffTick(float previous, float deviance, const FloatDraw& draw);

/// The extra skill that counts: the first id if 1 or more, else the second, else 0.
int EffectiveExtraSkill(int extraSkillId1, int extraSkillId2);
/// A medic heals the unarmoured, a mechanic the armoured; nothing else heals.
bool HealFits(std::string_view armourType, HealKind shot);
/// The heal kind a shot's or unit's name marks ("_mdic_1", "_mdic_2", "_mdic_3"; the last wins).
HealKind HealKindOfName(std::string_view name);

/// hp / max in single precision, rounded to one decimal with exact halves to even.
float RoundRatio(float hp, float max);

/// Height of a splash made at a receiver: halfway between its origin and its HP bar.
float SplashHeight(float receiverY, float hpBarY);

} // namespace rules
} // namespace units
