#pragma once
/// ChapterStageIconManager: one stage icon of the chapter map and its pawns (flags, lion, eagle,
/// bonus pieces, lock). A touch records the stage as the one to play and opens its dialog.

#include "common/ShortMessage.h"
#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace campaign {

class ChapterStageIconManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterStageIconManager>& type);

    int stageId = -1;
    data::StageTypeEnumData stageType{};
    engine::Ref<engine::Object> ingameAllyLion, ingameAllyFlag, ingameAllyFlagStar1, ingameAllyFlagStar2,
        ingameAllyFlagStar3, ingameEnemyEagle, ingameEnemyFlag, battleSword, bonusAllyCannon,
        bonusEnemyCannon, bonusAllyFood, bonusEnemyFood, bonusLock;

    void Awake() override;

    void OnOpenInGameModal();
    void OnCallBattleSword();
    void OnTouchLocked() { ShowShortMessage(common::Message::StageLocked); }
    void OnTouchComingSoon() { ShowShortMessage(common::Message::ComingSoon); }
    void ShowShortMessage(int shortMsgID);
};

} // namespace campaign
