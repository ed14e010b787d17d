#pragma once
/// The commander's rules that need no scene: what a hit leaves, what regeneration adds, which
/// state changes are allowed, and which spent casing shows next.

#include "battle/flow/BattleStates.h"

namespace battle {

/// Die, Timeout and Victory end the commander's battle; nothing changes them afterwards.
bool IsFinalState(BattleState state);
/// The state after asking for `requested`: the request, unless the current state is final.
BattleState NextCommanderState(BattleState current, BattleState requested);

/// The outcome of a hit on the commander: the hit points left and the whole damage taken.
struct HitResult {
    float hp = 0;
    int damage = 0;
};
/// A shot: its full damage, cut by `defence` (0..1) while grit endure is held; the loss is
/// floored to a whole number, and a hit that would leave -1 or less leaves exactly 0.
HitResult ShotHit(float hp, float shotDamage, bool enduring, float defence);
/// A splash: its damage scaled by the armour's splash rate and floored; HP may go below 0.
HitResult SplashHit(float hp, float splashDamage, float armourSplashRate);

/// The hit points one regeneration pass adds: the whole part of the stat, or what is missing.
int RegenAmount(float hp, float maxHp, float regen);

/// The next casing to show of `count`, given a draw 0..count-1 and the one shown last: never the
/// same twice in a row when there are two or more.
int NextCasingIndex(int draw, int lastShown, int count);

} // namespace battle
