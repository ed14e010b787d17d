#pragma once
/// BattleModalTotalManager: shows the one result screen that belongs to the battle's state
/// (pause, victory, empty-handed victory, defeat, advert offer) and hides the others; it waits
/// while a boss cut scene plays.

#include "battle/flow/BattleStates.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <map>
#include <vector>

namespace campaign {

class ResultModal;

class BattleModalTotalManager : public engine::Component {
public:
    struct ModalInfo {
        battle::FightState type{};
        engine::Ref<engine::Object> obj;
    };

    static void Describe(engine::Type<BattleModalTotalManager>&) {}

    std::vector<ModalInfo> modalInfo;
    battle::FightState currentModal = battle::FightState::InBattle;
    std::map<battle::FightState, ModalInfo> battleModal;

    void Start() override;
    void Update() override;
};

} // namespace campaign
