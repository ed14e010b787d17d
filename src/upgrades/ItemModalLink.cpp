/*
 * Routes a touch on a cost item to one of two dialogs through function objects that other code
 * installs. Open reads the item's level as text and sends "1" to the source opener; other levels
 * go through MixKindFor, which picks the dialog size, and then to the mixing opener. False means
 * that no opener was called.
 */
#include "upgrades/ItemModalLink.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "inventory/ItemSlotListUtil.h"

namespace upgrades {

bool ItemModalLink::MixKindFor(int itemId, const std::string& level, shell::Modal& kind) {
    const auto& item = data::RowAt(data::GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    kind = shell::Modal::ItemMix3Slot;
    // Other item types leave here with the 3-slot kind set above, whatever their level text.
    if (item.Type != data::TypeEnumData::UnitFood && item.Type != data::TypeEnumData::UnitTool) return true;
    if (level == "2") return true;
    if (level == "3" || level == "4") {
        kind = shell::Modal::ItemMix5Slot;
        return true;
    }
    if (level == "5" || level == "6") {
        kind = shell::Modal::ItemMix7Slot;
        return true;
    }
    // For these two types, a level text outside "2" to "6" has no dialog.
    return false;
}

bool ItemModalLink::Open(int itemId, int allyPanelIdx, bool callBySkillModal) {
    const std::string level = inventory::ItemSlotListUtil::GetItemLevel(itemId);
    if (level == "1") {
        if (!openLv1Source) {
            common::VexilUtil::DebugLogWarning("the level-1 source dialog is not installed");
            return false;
        }
        openLv1Source(itemId, callBySkillModal);
        return true;
    }
    shell::Modal kind;
    if (!MixKindFor(itemId, level, kind)) return false;
    if (!openMix) {
        common::VexilUtil::DebugLogWarning("the mixing dialog is not installed");
        return false;
    }
    openMix(itemId, kind, allyPanelIdx);
    return true;
}

} // namespace upgrades
