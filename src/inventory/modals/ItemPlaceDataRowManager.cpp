/*
 * Fills one stage row through setters and, when its button is pressed, either reports the stage as
 * locked or selects it and changes screen. The setters do not set stageId, so whoever builds the
 * row must do that before a press.
 */
#include "inventory/modals/ItemPlaceDataRowManager.h"

#include "inventory/ItemText.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace inventory {

namespace {
constexpr int kNormalText = 52, kHardText = 53; // GUI texts
std::string Gui(int id) {
    return text::Gui(id);
}
} // namespace

void ItemPlaceDataRowManager::OnEnable() {
    if (txtBuyBtn) txtBuyBtn->SetText(Gui(localMoveBattleGUITextID));
}

void ItemPlaceDataRowManager::SetIsCleared(bool cleared) {
    isCleared = cleared;
    if (locked) locked->SetActive(!cleared);
}

void ItemPlaceDataRowManager::SetStage(int chapter, int stage) {
    if (txtStage)
        txtStage->SetText(fmt::format("STAGE {0}-{1} {2}", chapter, stage, Gui(localDropPercentGUITextID)));
}

void ItemPlaceDataRowManager::SetDifficulty(data::DifficultyEnumData difficulty) {
    // The difficulty's own words, as the map and the stage card write them.
    if (txtDifficulty)
        txtDifficulty->SetText(Gui(difficulty == data::DifficultyEnumData::Hard ? kHardText : kNormalText));
}

void ItemPlaceDataRowManager::SetPercent(int percent) {
    if (txtPercent) txtPercent->SetText(fmt::format("{}%", percent));
}

void ItemPlaceDataRowManager::OnMoveStage() {
    // A row counts as locked until SetIsCleared(true) is called, because isCleared starts false.
    if (!isCleared) {
        if (shell::ModalManager::instance)
            shell::ModalManager::instance->ShowShortMessage(stageLockedShortMsgID);
        return;
    }
    if (!data::GlobalState::savedSlot) return;
    // The stage is stored before the screen change, so whatever the push opens can already read
    // the chosen stage.
    data::GlobalState::savedSlot->Stage()->currentStageId = stageId;
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(7, true);
}

} // namespace inventory
