/*
 * Passes clip events on to `FireFightManager` and hides its own object once its part is done. The
 * `isHit` flag travels from `OnEnemyAttack` to the damage event and is cleared on use.
 */
#include "campaign/duel/FireFightAnimEventManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/duel/FireFightManager.h"

namespace campaign::duel {

void FireFightAnimEventManager::InActive() {
    object().SetActive(false);
    isHit = false;
}

void FireFightAnimEventManager::OnAttackEnemy() {
    if (auto* rules = FireFightManager::instance.Get()) rules->OnEnemyAttack();
    // Must come after the call above: `OnEnemyAttack` switches the turn board on, and the board
    // would stay visible if it were hidden first.
    InActive();
}

void FireFightAnimEventManager::OnAttackCommander() {
    if (auto* rules = FireFightManager::instance.Get()) rules->ChangeTurnToCommander();
    InActive();
}

// Only the shell that OnEnemyAttack marked as a hit wounds the commander.
void FireFightAnimEventManager::ActiveCommanderDmg() {
    if (!isHit) return;
    auto* rules = FireFightManager::instance.Get();
    if (!rules) return;
    rules->commDmg->SetActive(true);
    rules->commStandby->SetActive(false);
    rules->OnEnemyAttackDmgHandle();
    // Cleared at once, so a repeated event cannot take a second life.
    isHit = false;
    kit::Sfx(data::SFXKeyEnumData::FireFightGotHit);
}

void FireFightAnimEventManager::ResetCommanderDmg() {
    if (auto* rules = FireFightManager::instance.Get()) rules->enemyBombHit->SetActive(false);
    InActive();
}

} // namespace campaign::duel
