#include "battle/commander/CommanderRules.h"

#include <cmath>

namespace battle {

bool IsFinalState(BattleState state) {
    return state == BattleState::Die || state == BattleState::Timeout || state == BattleState::Victory;
}

BattleState NextCommanderState(BattleState current, BattleState requested) {
    // A button release or a clip's end event must not undo a death, time-out or victory: the
    // result screens and the stars read this state after the clip has ended.
    return IsFinalState(current) ? current : requested;
}

HitResult ShotHit(float hp, float shotDamage, bool enduring, float defence) {
    float damage = enduring ? (1 - defence) * shotDamage : shotDamage;
    int d = static_cast<int>(std::floor(damage));
    float left = hp - static_cast<float>(d);
    return {left > -1 ? left : 0.f, d};
}

HitResult SplashHit(float hp, float splashDamage, float armourSplashRate) {
    int d = static_cast<int>(std::floor(splashDamage * armourSplashRate));
    return {hp - static_cast<float>(d), d};
}

int RegenAmount(float hp, float maxHp, float regen) {
    if (hp >= maxHp) return 0;
    if (hp + regen > maxHp) return static_cast<int>(std::trunc(maxHp)) - static_cast<int>(std::trunc(hp));
    return static_cast<int>(std::trunc(regen));
}

int NextCasingIndex(int draw, int lastShown, int count) {
    if (count <= 0) return -1;
    if (draw == lastShown) draw = (draw + 1) % count;
    return draw;
}

} // namespace battle
