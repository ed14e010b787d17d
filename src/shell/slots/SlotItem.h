#pragma once
/// SlotItem: one row of the save-slot list. An empty slot shows its new-game button; a used slot
/// shows where the player stands (difficulty, chapter and stage of the next battle, or the
/// all-cleared note) and the time of its last change, with continue and delete.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace save {
class SavedSlotInfo;
}

namespace shell {

class SlotItem : public engine::Component {
public:
    static void Describe(engine::Type<SlotItem>& type) {
        type.Field("slotId", &SlotItem::slotId);
        type.Child("savedSlot", &SlotItem::savedSlot, "Box/btnGameLoad");
        type.Child("newSlot", &SlotItem::newSlot, "Box/btnGameNew");
        type.Child("updateDate", &SlotItem::updateDate, "Box/btnGameLoad/dataTime");
        type.Child("txtDiffNormal", &SlotItem::txtDiffNormal, "Box/btnGameLoad/txtNormal");
        type.Child("txtDiffHard", &SlotItem::txtDiffHard, "Box/btnGameLoad/txtHard");
        type.Child("txtChapter", &SlotItem::txtChapter, "Box/btnGameLoad/dataChapter");
        type.Child("dot", &SlotItem::dot, "Box/btnGameLoad/dot");
        type.Child("txtStage", &SlotItem::txtStage, "Box/btnGameLoad/dataStage");
        type.Child("txtClearedAll", &SlotItem::txtClearedAll, "Box/btnGameLoad/clearedAll");
        type.Field("sceneToMove", &SlotItem::sceneToMove);
        type.Operation("OnTouchNewGame", &SlotItem::OnTouchNewGame);
        type.Operation("OnTouchSavedGame", &SlotItem::OnTouchSavedGame);
        type.Operation("OnCallDeleteModal", &SlotItem::OnCallDeleteModal);
    }

    int slotId = -1;
    engine::Ref<engine::Object> savedSlot, newSlot, dot;
    engine::Ref<engine::ui::Text> updateDate, txtDiffNormal, txtDiffHard, txtChapter, txtStage, txtClearedAll;
    data::SceneEnumData sceneToMove = data::SceneEnumData::Lobby;

    void Awake() override;

    void SetIsNewGame(bool isNewGame);
    void SetData(const save::SavedSlotInfo& info);
    void SetDate(const std::string& text);
    void SetDifficulty(data::DifficultyEnumData difficulty);
    void SetChapter(int chapter);
    void SetStage(int stage);

    void OnTouchNewGame();
    void OnTouchSavedGame();
    void OnCallDeleteModal();

    /// The stage table row a slot shows: the first row for a slot that has cleared nothing, else
    /// the Battle row after the one it last cleared. Absent when no Battle row follows it, or when
    /// the slot's stage is no longer in the table.
    struct Shown {
        bool clearedAll = false;
        data::DifficultyEnumData difficulty = data::DifficultyEnumData::Normal;
        int chapter = 0, stage = 0;
    };
    static std::optional<Shown> NextStageOf(const save::SavedSlotInfo& info);

private:
    bool isMoving_ = false;
};

} // namespace shell
