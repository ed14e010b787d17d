/*
 * Casts a fixed sound key and hands it to the battle services to play.
 */
#include "battle/hud/BattleArrowGoManager.h"

#include "battle/flow/BattleServices.h"

namespace battle {

void BattleArrowGoManager::SoundPlay() {
    constexpr int kGoArrow = 160;
    BattleServices::Sfx(static_cast<data::SFXKeyEnumData>(kGoArrow));
}

} // namespace battle
