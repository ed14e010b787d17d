#pragma once
/// The commander's skill rules that need no scene: which type a skill row is, what a press may
/// do, what a cast costs, how a skill object flies, and how the anger skill picks its level. The
/// components call these so that the rules can be checked against tables of cases.

#include "data/Enums.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace battle {

using data::SkillTypeEnumData;

/// The skill type a Korean skill name stands for, blanks ignored; nullopt when it names none.
std::optional<SkillTypeEnumData> SkillTypeFromName(std::string_view koreanName);

/// The animator trigger that starts a mana skill's clip ("" for unit halt, which has none) and
/// whether that clip holds further skills back until its end event.
struct SkillClip {
    std::string trigger;
    bool blocksSkills = false;
};
SkillClip SkillClipOf(SkillTypeEnumData type);

/// Unit halt and grit endure stay on while their button is held and drain mana meanwhile.
bool IsHeldSkill(SkillTypeEnumData type);

/// A ranged skill object ends at its first ground enemy; the others pass through or stand.
bool IsRangeSkill(SkillTypeEnumData type);

/// Where a skill object starts: from the gun, the blade hand, the kicking foot, or where it is.
enum class LaunchPoint { Keep, Bullet, Sword, Kick };
LaunchPoint LaunchPointOf(SkillTypeEnumData type);

/// A skill object's movement per unit of speed and second: (1, drop) or nothing.
struct Flight {
    bool moves = false;
    float dx = 0, dy = 0;
};
Flight FlightOf(SkillTypeEnumData type);

/// What the battle looks like to a skill button at the moment of a press.
struct PressContext {
    bool battleOver = false; // the battle state is Victory or Defeat
    bool clockEnded = false; // the battle clock is End
    bool frozen = false;     // before the fight starts
    float commanderHp = 1;
    bool canManaSkill = true, canPowerSkill = true;
    int index = 0;
    int skillId = 0;
    SkillTypeEnumData type = SkillTypeEnumData::None;
    bool cooling = false;
    float mana = 0;
    float cost = 0;
};

/// Refused: nothing at all happens. NoManaHeld: a held skill with no whole mana, the commander
/// shrugs. NoMana: the skill is chosen but the mana falls short (shrug and alert). Fire: cast it.
enum class PressResult { Refused, NoManaHeld, NoMana, Fire };
PressResult JudgeSkillPress(const PressContext& press);

/// Mana left after a cast: only the whole part of the cost is paid.
float ManaAfterCast(float mana, float cost);

/// Whether releasing a button of `buttonType` ends the skill being performed: only its own.
bool ReleaseClearsSkill(SkillTypeEnumData current, SkillTypeEnumData buttonType);

/// The anger added for a commander kill: a value of 0 or less means the QuietAnger stat.
int AngerForKill(int angerGage, float quietAngerStat);

/// What the anger button may do now.
struct AngerContext {
    bool canManaSkill = true, canPowerSkill = true;
    bool clockEnded = false;
    int maxAngerGagePerLv = 0;
    int currentAngerLv = 0;
    const std::map<int, bool>* upgradedAngerByLv = nullptr;
};
/// The level to fire (0: fire nothing but still clear the gauge), or nullopt to refuse the press.
std::optional<int> AngerLevelToFire(const AngerContext& anger);

/// The values a level's anger shot carries besides its damage.
struct AngerShotKind {
    data::ProjectileCategoryEnumData category = data::ProjectileCategoryEnumData::Normal;
    float knockBack = 0.1f;
};
AngerShotKind AngerShotKindOf(int level);

/// The anger-skill trigger of a level ("" for a level that has none).
std::string AngerTriggerOf(int level);

} // namespace battle
