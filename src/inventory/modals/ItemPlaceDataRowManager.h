#pragma once
/// ItemPlaceDataRowManager: one stage that drops a level-1 item, with its difficulty and drop
/// percent; its button goes straight into that battle once the stage is cleared.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace inventory {

class ItemPlaceDataRowManager : public engine::Component {
public:
    static void Describe(engine::Type<ItemPlaceDataRowManager>& type) {
        type.Child("txtStage", &ItemPlaceDataRowManager::txtStage, "txtStage");
        type.Child("txtDifficulty", &ItemPlaceDataRowManager::txtDifficulty, "txtDifficulty");
        type.Child("txtPercent", &ItemPlaceDataRowManager::txtPercent, "txtPercent");
        type.Child("txtBuyBtn", &ItemPlaceDataRowManager::txtBuyBtn, "btnMove");
        type.Child("locked", &ItemPlaceDataRowManager::locked, "btnMove/Locked");
        type.Operation("OnMoveStage", &ItemPlaceDataRowManager::OnMoveStage);
    }

    int itemID = -1;
    int stageLockedShortMsgID = 28;
    int localMoveBattleGUITextID = 54;
    int localDropPercentGUITextID = 61;
    int stageId = -1;
    engine::Ref<engine::ui::Text> txtStage, txtDifficulty, txtPercent, txtBuyBtn;
    engine::Ref<engine::Object> locked;

    void OnEnable() override;
    void SetIsCleared(bool cleared);
    void SetStage(int chapter, int stage);
    void SetDifficulty(data::DifficultyEnumData difficulty);
    void SetPercent(int percent);
    void OnMoveStage();

private:
    bool isCleared = false;
};

} // namespace inventory
