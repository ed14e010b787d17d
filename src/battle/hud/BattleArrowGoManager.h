#pragma once
/// BattleArrowGoManager: the GO arrow's sound, played by the arrow's own clip.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class BattleArrowGoManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleArrowGoManager>& type) {
        type.Operation("SoundPlay", &BattleArrowGoManager::SoundPlay);
    }

    void SoundPlay();
};

} // namespace battle
