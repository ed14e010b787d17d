/*
 * Fills a result slot through its named children and plays its flash through an Animator on the
 * slot itself; both calls ignore a null slot.
 */
#include "campaign/results/ResultItemSlot.h"

#include "campaign/ScreenKit.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "inventory/ItemSlotListUtil.h"

#include <fmt/format.h>

namespace campaign {

void ResultItemSlot::Fill(engine::Object* slot, int itemId, int count, bool greyed) {
    if (!slot) return;
    // A negative id hides all three children, while 0 counts as an item; a slot that is filled
    // again later gets them shown again here.
    kit::Show(*slot, "icon", itemId >= 0);
    kit::Show(*slot, "level", itemId >= 0);
    kit::Show(*slot, "count", itemId >= 0);
    if (itemId < 0) return;
    if (auto* icon = kit::ImageAt(*slot, "icon")) {
        icon->SetSprite(kit::ItemSprite(itemId));
        engine::SceneLoader::ApplyStyle(*icon, greyed ? "resultItemGreyed" : "resultItem");
    }
    kit::SetText(*slot, "level", fmt::format("Lv.{}", inventory::ItemSlotListUtil::GetItemLevel(itemId)));
    kit::SetText(*slot, "count", fmt::format("x{}", count));
}

void ResultItemSlot::Flash(engine::Object* slot) {
    if (!slot) return;
    if (auto* anim = slot->Get<engine::Animator>()) anim->Play("Flash");
}

} // namespace campaign
