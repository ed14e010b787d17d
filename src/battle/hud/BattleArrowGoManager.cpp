#include "battle/hud/BattleArrowGoManager.h"

#include "battle/commander/BattleLinks.h"

namespace battle {

void BattleArrowGoManager::SoundPlay() {
    constexpr int kGoArrow = 160;
    BattleLinks::Get().Sound(kGoArrow);
}

} // namespace battle
