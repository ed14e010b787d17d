/*
 * Writes one item row and its alert colour into a dialog, finding the widgets by path under the
 * given root, so both dialogs must name their slots alike.
 */
#include "campaign/holding/HoldingCheckView.h"

#include "campaign/ScreenKit.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <string>

namespace campaign {

void SetHoldingColour(engine::ui::Text* label, bool alert) {
    if (label) engine::SceneLoader::ApplyStyle(*label, alert ? "holdingAlert" : "holdingNormal");
}

void FillHoldingRow(engine::Object& root, int i, const ItemQtyNow& item, bool alert) {
    // The index counts from zero and the slots from one: i = 0 fills RewardItem01. The fixed
    // leading zero suits single-digit slots, so i may go up to 8.
    std::string slot = fmt::format("goodsArea/RewardItem0{}", i + 1);
    if (auto* img = kit::ImageAt(root, slot + "/Item")) {
        img->SetSprite(item.sprite);
        img->object().SetActive(true);
    }
    auto* qty = kit::TextAt(root, slot + "/Text");
    kit::SetText(qty, std::to_string(item.qty));
    SetHoldingColour(qty, alert);
    kit::SetText(root, fmt::format("goodsArea/itemName0{}", i + 1), item.itemName);
}

} // namespace campaign
