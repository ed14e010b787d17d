/*
 * Shows the single present given after a victory and then lets the battle finish. The item is
 * drawn and put into the RewardBar as soon as the dialog is enabled, so OK grants nothing more: it
 * hides the dialog and sets the battle's state to Victory.
 */
#include "campaign/results/BattleEmptyVictoryModalManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/ScreenKit.h"
#include "campaign/results/ResultItemSlot.h"
#include "campaign/results/RewardBar.h"

namespace campaign {

void BattleEmptyVictoryModalManager::SetUITexts() {
    kit::SetText(object(), "ResultIngameWinPresent/subtitle/txt", kit::Gui(subTitleTxtId));
    kit::SetText(object(), "ResultIngameWinPresent/txt", kit::Desc(descTxtId));
    kit::SetText(object(), "ResultIngameWinPresent/ButtonOK/btn/txt", kit::Gui(okBtnTxtId));
}

void BattleEmptyVictoryModalManager::OnEnable() {
    ResultModal::OnEnable();
    OnSetItem();
}

void BattleEmptyVictoryModalManager::OnSetItem() {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm) return;
    // A negative id means no item was drawn; the bar and the slot are then left untouched.
    drawnItem = RewardBar::Draw(bm->stageId);
    if (drawnItem < 0) return;
    RewardBar::Put(0, drawnItem);
    auto* slot = kit::FindDeep(object(), "ResultIngameWinPresent/slotAt/ItemSlot");
    ResultItemSlot::Fill(slot, drawnItem, 1);
    ResultItemSlot::Flash(slot);
}

void BattleEmptyVictoryModalManager::OnOkBtnClick() {
    Hide();
    if (auto* bm = battle::BattleManager::instance.Get())
        bm->currentBattleState = battle::FightState::Victory;
    kit::Sfx(data::SFXKeyEnumData::OK);
}

} // namespace campaign
