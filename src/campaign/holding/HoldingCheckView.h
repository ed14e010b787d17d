#pragma once
/// HoldingCheckView: how both holding-check dialogs show one item row and an alert colour.

#include "campaign/holding/HoldingCheck.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

namespace campaign {

/// Tints a count in the alert colour when it is at the warning level, else the normal one.
void SetHoldingColour(engine::ui::Text* label, bool alert);
/// Fills the dialog's item row `i` ("goodsArea/RewardItem0N" and "itemName0N").
void FillHoldingRow(engine::Object& root, int i, const ItemQtyNow& item, bool alert);

} // namespace campaign
