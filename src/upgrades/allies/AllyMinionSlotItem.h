#pragma once
/// AllyMinionSlotItem: one deploy slot in the ally screen's list: its unit's name and picture, or
/// the lock, and the selection look; a touch makes it the slot the panels show.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace upgrades {

class AllyMinionSlotItem : public engine::Component {
public:
    static void Describe(engine::Type<AllyMinionSlotItem>& type) {
        type.Child("unitName", &AllyMinionSlotItem::unitName, "name");
        type.Child("slotOn", &AllyMinionSlotItem::slotOn, "slotOn");
        type.Child("iconImg", &AllyMinionSlotItem::iconImg, "icon");
        type.Child("iconLock", &AllyMinionSlotItem::iconLock, "lock");
        type.Operation("OnTouchBtn", &AllyMinionSlotItem::OnTouchBtn);
    }

    int index = 0;
    engine::Ref<engine::ui::Text> unitName;
    engine::Ref<engine::Object> slotOn;
    engine::Ref<engine::ui::Image> iconImg, iconLock;

    void SetNameAndIconImg();
    void SetLock();
    void OnSelectSlot();
    void OnTouchBtn();
};

} // namespace upgrades
