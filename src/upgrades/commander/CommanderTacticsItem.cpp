/*
 * Drives the selection and locking of one tactic button. A press takes the highlight off the
 * manager's previous button, hands over its own tactic ID, which redraws the panel, and then
 * lights itself. The lock state is not stored in the save but derived from the saved level of the
 * button's tactic.
 */
#include "upgrades/commander/CommanderTacticsItem.h"

#include "data/GlobalState.h"
#include "save/Commander.h"
#include "save/SavedSlot.h"
#include "upgrades/commander/CommanderTacticsUpgradeManager.h"

namespace upgrades {

void CommanderTacticsItem::Start() {
    if (IsLockButton()) SetAngerSkillLockStatus();
    if (!ctum) ctum = CommanderTacticsUpgradeManager::instance;
}

bool CommanderTacticsItem::QueryAngerSkillLocked() const {
    const auto& row =
        data::RowAt(data::GlobalState::unitCommanderTacticsDatas, tacticsID, "UnitCommanderTactics");
    // Locked means below the maximum: level 1 of 2 is locked, level 2 of 2 is open.
    const auto& info = data::GlobalState::savedSlot->Commander()->tacticsInfo[row.TacticsType];
    return info.tacticsLv < info.tacticsMaxLv;
}

void CommanderTacticsItem::SetAngerSkillLockStatus() {
    const bool locked = QueryAngerSkillLocked();
    object().SetActive(locked);
    if (btnLocked) btnLocked->SetActive(locked);
    if (lockBtnOn) lockBtnOn->SetActive(!locked);
    isUnlocked = !locked;
}

void CommanderTacticsItem::Highlight(bool on) {
    if (btnOff)
        btnOff->SetActive(!on);
    else if (lockBtnOn)
        lockBtnOn->SetActive(on);
}

void CommanderTacticsItem::OnSetSelectedIdx() {
    if (IsLockButton() && isUnlocked) return;
    if (!ctum) ctum = CommanderTacticsUpgradeManager::instance;
    if (!ctum) return;
    // Clearing comes before lighting, so a second press on the same button still ends with it lit.
    if (ctum->activeTacticsBtn) ctum->activeTacticsBtn->Highlight(false);
    ctum->activeTacticsBtn = this;
    ctum->SetTacticsID(tacticsID);
    Highlight(true);
}

} // namespace upgrades
