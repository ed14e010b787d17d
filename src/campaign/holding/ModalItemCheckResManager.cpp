/*
 * Shows what the player holds after a battle, what the surplus sold for and whether supply boxes
 * were lost. OnOpen takes the stage's drops rather than the sale list as its rows, merges the
 * matching sales into each through BuildResultRow, and lets BuildBoxLine decide the supply-box
 * line. OnClose hides the dialog and resets the widgets, so the next opening starts from neutral
 * rows.
 */
#include "campaign/holding/ModalItemCheckResManager.h"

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

void ModalItemCheckResManager::OnEnable() {
    kit::SetText(object(), "txtFieldName", kit::Guide(22));
    kit::SetText(object(), "txtOK", kit::Gui(0));
    kit::SetText(object(), "supplyBox/supBoxLost", kit::Gui(111));
}

void ModalItemCheckResManager::OnOpen(const std::vector<ItemSaleInfo>& sales, bool isSupplyBoxLost,
                                      int stageId, const std::function<void()>& after) {
    int warn = kit::WarningHoldingQty(), boxMax = kit::SupplyBoxSlotMax();
    auto& row = kit::StageRow(stageId);
    for (int i = 0; i < 4 && i < static_cast<int>(row.RewardItems.size()); ++i) {
        auto drop = ParseDrop(row.RewardItems[i]);
        // An unreadable drop skips its row but not its number: if the second of three fails, the
        // third still fills slot 3.
        if (!drop) continue;
        ItemQtyNow held{kit::ItemName(drop->itemId), kit::ItemSprite(drop->itemId), drop->itemId,
                        save::Inventory::GetItemQty(drop->itemId)};
        // This pass just logs the matching sales; the gold is added up in BuildResultRow.
        for (size_t k = 0; k < sales.size(); ++k)
            if (sales[k].itemID == held.itemID)
                common::VexilUtil::DebugLog(
                    fmt::format("[isSoldItem] origin itemId: {0}({1}) / itemSaleInfos[{2}].itemID: {3}",
                                held.itemID, held.itemName, k, sales[k].itemID));
        // The row is drawn from shown.item, not from held, because a sale record may have replaced
        // the name, icon and count.
        auto shown = BuildResultRow(held, sales, warn);
        FillHoldingRow(object(), i, shown.item, shown.alert);
        kit::SetText(object(), fmt::format("goldBase0{}/txt", i + 1), std::to_string(shown.saleGold));
        kit::Show(object(), fmt::format("goldBase0{}", i + 1), shown.sold);
    }
    int boxes = kit::Inventory().items.SupplyBoxCnt();
    common::VexilUtil::DebugLog(
        fmt::format("supplyBoxCnt: {0}, alertItemHaveCnt: {1}, maxSupCnt: {2}", boxes, warn, boxMax));
    auto line = BuildBoxLine(boxes, isSupplyBoxLost, warn, boxMax);
    auto* count = kit::TextAt(object(), "supplyBox/supBoxCnt");
    // The number is written even when the line stays hidden; visibility is decided separately just
    // below.
    kit::SetText(count, std::to_string(boxes));
    SetHoldingColour(count, line.alert);
    kit::Show(count ? &count->object() : nullptr, line.countShown);
    kit::Show(object(), "supplyBox/supBoxArrow", line.arrowShown);
    kit::Show(object(), "supplyBox/supBoxLost", line.lostShown);
    object().SetActive(true);
    // The callback is optional, and ChapterManager passes an empty one; calling an empty
    // std::function would throw. It runs once the dialog is filled and active.
    if (after) after();
}

void ModalItemCheckResManager::OnClose() {
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
    object().SetActive(false);
    OnReset();
}

// Puts back what OnOpen changes per stage: counts, colours, gold and notices. Item names and icons
// stay until a later OnOpen overwrites them. It covers all four slots, since a stage with two
// drops writes just the first two and would otherwise show the older gold badges beside them.
void ModalItemCheckResManager::OnReset() {
    for (int i = 0; i < 4; ++i) {
        auto* qty = kit::TextAt(object(), fmt::format("goodsArea/RewardItem0{}/Text", i + 1));
        kit::SetText(qty, "00");
        SetHoldingColour(qty, false);
        kit::SetText(object(), fmt::format("goldBase0{}/txt", i + 1), "0");
        kit::Show(object(), fmt::format("goldBase0{}", i + 1), false);
    }
    kit::Show(object(), "supplyBox/supBoxArrow", false);
    kit::Show(object(), "supplyBox/supBoxLost", false);
}

} // namespace campaign
