/*
 * Turns typed requests into text writes on declared fields of the battle component, and into calls
 * and reads on the other peers.
 */
#include "battle/commander/BattleLinks.h"

#include "engine/scene/Type.h"

#include <string>

namespace battle {

BattleLinks& BattleLinks::Get() {
    static BattleLinks links;
    return links;
}

bool SetDeclaredField(engine::Component& component, std::string_view field, std::string_view text) {
    for (const engine::FieldInfo* f : component.type().AllFields())
        if (f->name == field && f->parse) {
            f->parse(component, text);
            return true;
        }
    return false;
}

void BattleLinks::SetBattleField(std::string_view field, std::string_view text) {
    // With no battle component the write is dropped silently.
    if (auto* c = battle.Get()) SetDeclaredField(*c, field, text);
}

void BattleLinks::SetMana(float mana) {
    SetBattleField("currentMP", std::to_string(mana));
}

void BattleLinks::SetFight(FightState state) {
    SetBattleField("currentBattleState", std::to_string(static_cast<int>(state)));
}

void BattleLinks::EndClock() {
    SetBattleField("battleTimeState", std::to_string(static_cast<int>(ClockState::End)));
}

void BattleLinks::CheckCommanderHp() {
    if (!IsFood()) missions.Call("CommHPClear", false);
}

bool BattleLinks::EnemyBeaten() {
    if (boss) return boss.Int("battleState") == 4;
    // The fallback of 1 makes a base whose HP cannot be read count as still standing.
    return enemyBase && enemyBase.Float("currentHP", 1) <= 0;
}

} // namespace battle
