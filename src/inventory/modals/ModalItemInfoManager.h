#pragma once
/// ModalItemInfoManager: one item's level, category marks (who uses it, what it is) and its
/// descriptions. Opened for a supplies position or an item id.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <vector>

namespace inventory {

class ModalItemInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemInfoManager>& type) {
        type.Child("itemName", &ModalItemInfoManager::itemName, "frame/body/itemName");
        type.Child("itemLvl", &ModalItemInfoManager::itemLvl, "frame/body/itemLvl");
        type.Child("itemSlot", &ModalItemInfoManager::itemSlot, "frame/body/SlotBox");
        type.Child("itemDescScrollRT", &ModalItemInfoManager::itemDescScrollRT, "frame/body/desc/Content");
        type.Child("itemShortDesc", &ModalItemInfoManager::itemShortDesc, "frame/body/desc/Content/short");
        type.Child("itemDescDivider", &ModalItemInfoManager::itemDescDivider,
                   "frame/body/desc/Content/divider");
        type.Child("itemLongDesc", &ModalItemInfoManager::itemLongDesc, "frame/body/desc/Content/long");
        type.Child("btnTxtOK", &ModalItemInfoManager::btnTxtOK, "frame/body/btnOK");
        type.Field("goods", &ModalItemInfoManager::goods);
        type.Field("units", &ModalItemInfoManager::units);
        type.Operation("OnCloseModal", &ModalItemInfoManager::OnCloseModal);
        type.Operation("OnClose", &ModalItemInfoManager::OnCloseModal);
    }

    static inline int index = -1;
    static inline bool isItemID = false;
    static inline bool showAsPrize = false;

    engine::Ref<engine::ui::Text> itemName, itemLvl, itemShortDesc, itemLongDesc, btnTxtOK;
    engine::Ref<engine::Object> itemDescScrollRT, itemDescDivider;
    engine::Ref<ItemSlotManager> itemSlot;
    std::vector<engine::Ref<engine::Object>> goods; // food, tool, weapon
    std::vector<engine::Ref<engine::Object>> units; // ally units, commander
    float descDividerHeight = 10;
    float descPadding = 14;
    bool isRevisit = false;

    /// Opens for a position in the supplies list, or for an item id when `isItemID`.
    static void OnOpenModal(int index, bool isItemID);
    /// Opens on an item just won, with the prize's moment around its slot.
    static void OnOpenPrize(int itemId);
    void Start() override;
    void OnDisable() override;
    void OpenModal();
    void OnCloseModal();

private:
    void HideMarks();
    void SetTextResize();
};

} // namespace inventory
