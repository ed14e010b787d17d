#include "upgrades/UpgradeItemSlot.h"

#include "data/GlobalState.h"
#include "engine/render/Atlas.h"
#include "engine/scene/SceneLoader.h"
#include "inventory/ItemSlotListUtil.h"

namespace upgrades {

void UpgradeItemSlot::SetMixMark(MixMark mark) {
    mixable->SetActive(mark == MixMark::Mixable);
    notMixable->SetActive(mark == MixMark::NotMixable);
}

int UpgradeItemSlot::SetItem(int itemId) {
    const auto& item = data::RowAt(data::GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    id = itemId;
    tab = 3;
    object().SetActive(true);
    // Item drawings arrive with the inventory's art; until an item has one it shows as a crate.
    icon->SetSprite(engine::render::FindSprite(item.FileName) ? item.FileName : "ui/crate");
    const std::string lv = inventory::ItemSlotListUtil::GetItemLevel(itemId);
    level->SetText("Lv." + lv);
    const int held = inventory::ItemSlotListUtil::GetItemCount(item.Key);
    count->SetText("x" + std::to_string(held));
    // A reused slot must not keep the previous item's mark, so a level-1 item clears it.
    if (lv == "1")
        SetMixMark(MixMark::Normal);
    else
        SetMixMark(inventory::ItemSlotListUtil::GetIsMix(itemId) ? MixMark::Mixable : MixMark::NotMixable);
    icon->color.a = held > 0 ? 1.f : 0.4f;
    engine::SceneLoader::ApplyStyle(*count, held > 0 ? "itemCountHeld" : "itemCountMissing");
    return held;
}

} // namespace upgrades
