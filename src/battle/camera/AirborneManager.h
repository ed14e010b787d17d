#pragma once
/// AirborneManager: the airborne-call button. Each call spends one AD coin from the slot's wallet
/// and drops the parachute company onto the field, up to a number of calls per battle; with no
/// coin left it pauses the battle for the AD-coin offer.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace battle {

class AirborneManager : public engine::Component {
public:
    static void Describe(engine::Type<AirborneManager>& type);
    static inline engine::Ref<AirborneManager> instance;

    engine::Ref<engine::ui::Text> cnt;
    int maxCnt = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    void OnCallAirbourneUnit();
    void SetAdCnt();
    void ShowShortMessage(int shortMsgID);
};

} // namespace battle
