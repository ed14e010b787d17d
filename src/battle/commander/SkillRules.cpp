/*
 * Answers questions about commander skills from plain values, holding no state between calls. One
 * group of functions maps a skill type or an anger level to fixed data: clip, launch point,
 * flight, shot kind, trigger. The other judges a moment of the fight: whether a press fires, what
 * mana is left, which anger level goes off. Types without a case of their own fall to each
 * switch's default, so a new skill type compiles but gets no clip and no movement until it is
 * added.
 */
#include "battle/commander/SkillRules.h"

#include "data/EnumInfo.h"

#include <cmath>

namespace battle {

using T = SkillTypeEnumData;

// Spaces are stripped from the argument only, and the result must equal a member's Korean label
// byte for byte. Dropping bytes is sound in UTF-8, where a space byte never occurs inside a longer
// character.
std::optional<SkillTypeEnumData> SkillTypeFromName(std::string_view koreanName) {
    std::string packed;
    for (char c : koreanName)
        if (c != ' ') packed += c;
    for (auto& m : data::EnumInfo<T>::Members())
        if (packed == m.korean) return static_cast<T>(m.value);
    return std::nullopt;
}

SkillClip SkillClipOf(SkillTypeEnumData type) {
    switch (type) {
    case T::LionRevolver:
        return {"skill00", true};
    case T::UnitHalt:
        return {"", false};
    case T::PowerBlade:
        return {"skill01", true};
    case T::PushKick:
        return {"skill02", true};
    case T::FlashGrenade:
        return {"skill03", true};
    case T::GritEndure:
        return {"skill04", false};
    case T::PoisonSling:
        return {"skill05", true};
    case T::LightningBow:
        return {"skill06", true};
    case T::PrecisionShot:
        return {"skill07", true};
    case T::AssaultRifle:
        return {"skill08", true};
    case T::RocketBazooka:
        return {"skill09", true};
    case T::Molotov:
        return {"skill10", true};
    case T::ThunderHammer:
        return {"skill11", true};
    case T::Flamethrower:
        return {"skill12", true};
    default:
        return {"", false};
    }
}

bool IsHeldSkill(SkillTypeEnumData type) {
    return type == T::UnitHalt || type == T::GritEndure;
}

// The test lists the exceptions, so any type not named here, T::None included, counts as ranged.
bool IsRangeSkill(SkillTypeEnumData type) {
    return type != T::PowerBlade && type != T::PrecisionShot && type != T::ThunderHammer &&
           type != T::Flamethrower;
}

LaunchPoint LaunchPointOf(SkillTypeEnumData type) {
    switch (type) {
    case T::LionRevolver:
    case T::FlashGrenade:
    case T::PoisonSling:
    case T::LightningBow:
    case T::PrecisionShot:
    case T::AssaultRifle:
    case T::RocketBazooka:
    case T::Molotov:
    case T::Flamethrower:
        return LaunchPoint::Bullet;
    case T::PowerBlade:
    case T::ThunderHammer:
        return LaunchPoint::Sword;
    case T::PushKick:
        return LaunchPoint::Kick;
    default:
        return LaunchPoint::Keep;
    }
}

Flight FlightOf(SkillTypeEnumData type) {
    switch (type) {
    case T::LionRevolver:
    case T::RocketBazooka:
        return {true, 1, -0.1f};
    case T::FlashGrenade:
    case T::Molotov:
        return {true, 1, -0.3f};
    case T::PoisonSling:
    case T::LightningBow:
    case T::PrecisionShot:
    case T::AssaultRifle:
        return {true, 1, 0};
    default:
        return {};
    }
}

PressResult JudgeSkillPress(const PressContext& p) {
    // Once the clock has ended the commander is playing its last clip; a press then would spend
    // mana and count towards missions after the battle is decided.
    if (p.battleOver || p.clockEnded || p.commanderHp <= 0 || p.frozen) return PressResult::Refused;
    if (!p.canManaSkill || !p.canPowerSkill || p.index < 0 || p.skillId < 0) return PressResult::Refused;
    if (p.type == T::None) return PressResult::Refused;
    // A held skill skips the cool-down test and needs one whole point of mana instead: 0.9
    // truncates to 0 and gives NoManaHeld, while 1.5 against a cost of 2 passes here and ends as
    // NoMana below.
    if (IsHeldSkill(p.type)) {
        if (std::trunc(p.mana) <= 0) return PressResult::NoManaHeld;
    } else if (p.cooling) {
        return PressResult::Refused;
    }
    if (p.mana < p.cost) return PressResult::NoMana;
    return PressResult::Fire;
}

// A cost of 2.7 takes 2, so 10 mana leaves 8. JudgeSkillPress compares against the full cost, so
// after a Fire with a cost of 0 or more the result cannot fall below 0.
float ManaAfterCast(float mana, float cost) {
    return mana - std::trunc(cost);
}

bool ReleaseClearsSkill(SkillTypeEnumData current, SkillTypeEnumData buttonType) {
    return current == buttonType;
}

// The stat is cut to a whole number: a gage of 0 with a stat of 3.9 adds 3.
int AngerForKill(int angerGage, float quietAngerStat) {
    return angerGage <= 0 ? static_cast<int>(quietAngerStat) : angerGage;
}

std::optional<int> AngerLevelToFire(const AngerContext& a) {
    if (a.clockEnded || !a.canManaSkill || !a.canPowerSkill) return std::nullopt;
    if (a.maxAngerGagePerLv == 0 || a.currentAngerLv == 0) return std::nullopt;
    int lv = a.currentAngerLv;
    // Without a map the current level is fired as it stands.
    if (a.upgradedAngerByLv) {
        auto it = a.upgradedAngerByLv->find(lv);
        if (it == a.upgradedAngerByLv->end() || !it->second) {
            // Fall back to the highest level bought, in the map's order.
            lv = 1;
            // The map is ordered by key, so the last true entry is the highest. Level 3 with 1 and
            // 2 bought and 3 not gives 2; with nothing bought, 1 remains.
            for (auto& [key, upgraded] : *a.upgradedAngerByLv)
                if (upgraded) lv = key;
        }
    }
    return lv;
}

AngerShotKind AngerShotKindOf(int level) {
    AngerShotKind k;
    k.category =
        level == 1 ? data::ProjectileCategoryEnumData::Normal : data::ProjectileCategoryEnumData::Bomb;
    k.knockBack = level == 3 ? 0.f : 0.1f;
    return k;
}

std::string AngerTriggerOf(int level) {
    switch (level) {
    case 1:
        return "powerSkill01";
    case 2:
        return "powerSkill02";
    case 3:
        return "powerSkill03";
    default:
        return "";
    }
}

} // namespace battle
