/*
 * Shows held counts against the warning count before a battle and carries out the player's choice.
 * OnOpen fills the rows and the box count and then activates the dialog, while OnEnable writes the
 * fixed labels. The two move operations leave through the management scene, and OnClose just hides
 * the dialog.
 */
#include "campaign/holding/ModalItemCheckManager.h"

#include "campaign/holding/HoldingCheckView.h"
#include "campaign/ScreenKit.h"
#include "common/VexilUtil.h"
#include "engine/core/Time.h"
#include "engine/scene/Value.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "campaign/map/MapRules.h"
#include "save/Inventory.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace campaign {

void ModalItemCheckManager::OnEnable() {
    kit::SetText(object(), "txtFieldName", kit::Guide(localIDGuideMsgTxtFieldName));
    kit::SetText(object(), "txtOK", kit::Gui(localIDGUITextTxtOK));
    kit::SetText(object(), "txtInven", kit::Gui(localIDGUITextTxtInven));
    kit::SetText(object(), "txtDesc", kit::Guide(localIDGuideMsgTxtDesc));
}

void ModalItemCheckManager::OnOpen(const std::vector<ItemQtyNow>& entries, int supplyBoxCnt) {
    int warn = kit::WarningHoldingQty();
    // Stops at four slots or at the end of the list, whichever comes first: six entries show the
    // first four.
    for (int i = 0; i < 4 && i < static_cast<int>(entries.size()); ++i)
        FillHoldingRow(object(), i, entries[i], entries[i].qty >= warn);
    auto* box = kit::TextAt(object(), "supplyBox/supBoxCnt");
    kit::SetText(box, std::to_string(supplyBoxCnt));
    SetHoldingColour(box, supplyBoxCnt >= warn);
    // Activated after filling, so the dialog appears with its counts in place; OnEnable touches
    // other labels and does not overwrite them.
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemCheckManager::OnMoveBattle() {
    // The time scale goes back to 1 before the scene move, so a paused or slowed clock is not
    // carried along.
    engine::Time::SetTimeScale(1);
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->MoveScene(7);
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ModalItemCheckManager::OnMoveInven() {
    engine::Time::SetTimeScale(1);
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->MoveScene(3);
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ModalItemCheckManager::OnClose() {
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
    object().SetActive(false);
}

} // namespace campaign
