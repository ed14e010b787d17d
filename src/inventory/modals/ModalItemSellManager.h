/*
 * Declares the dialog's bound widgets, the state of one sale and the handlers its controls reach
 * by name. Callers enter through the static OnOpenModal; the item id then reaches OpenModal either
 * through Start or directly, and the slider and sell handlers work on the fields set there.
 */
#pragma once
/// ModalItemSellManager: sells any number of a held item for gold; a slider picks how many and
/// the dialog shows what that pays.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"

namespace inventory {

class ModalItemSellManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemSellManager>& type) {
        type.Child("itemName", &ModalItemSellManager::itemName, "frame/body/itemName");
        type.Child("itemSlotRT", &ModalItemSellManager::itemSlotRT, "frame/body/slotHolder");
        type.Child("itemShortDesc", &ModalItemSellManager::itemShortDesc, "frame/body/desc");
        type.Child("goldOfSlider", &ModalItemSellManager::goldOfSlider, "frame/body/gold/txt");
        type.Child("slider", &ModalItemSellManager::slider, "frame/body/qty/slider");
        type.Child("itemQtyInfo", &ModalItemSellManager::itemQtyInfo, "frame/body/qty/txt");
        type.Child("btnTxtCancel", &ModalItemSellManager::btnTxtCancel, "frame/body/buttons/btnCancel");
        type.Child("btnTxtSell", &ModalItemSellManager::btnTxtSell, "frame/body/buttons/btnSell");
        type.Field("slotTemplate", &ModalItemSellManager::slotTemplate);
        type.Operation("OnChangeItemQtySlider", &ModalItemSellManager::OnChangeItemQtySlider);
        type.Operation("OnSellItemToGold", &ModalItemSellManager::OnSellItemToGold);
        type.Operation("OnCloseModal", &ModalItemSellManager::OnCloseModal);
        // A second operation name for the same handler, so both close the dialog alike.
        type.Operation("OnClose", &ModalItemSellManager::OnCloseModal);
    }

    // Carries the item id from the static OnOpenModal to Start, which takes no parameters.
    static inline int sharedItemInfoId = -1;

    engine::Ref<engine::ui::Text> itemName, itemShortDesc, goldOfSlider, itemQtyInfo, btnTxtCancel,
        btnTxtSell;
    engine::Ref<engine::Object> itemSlotRT;
    engine::Ref<engine::ui::Slider> slider;
    std::string slotTemplate = "SlotBox";
    // Stays -1 until OpenModal accepts an item; the slider and sell handlers do nothing while it
    // is negative.
    int itemInfoId = -1;
    int itemTotalQty = 0;
    int value = 1;
    // SaleGold times value as of the last WriteLabels call, and the sum a sale pays out.
    long long goldToSell = 0;
    CurrentTab currentTab = CurrentTab::None;

    static void OnOpenModal(int itemId);
    void Start() override;
    void OpenModal(int id);
    void OnChangeItemQtySlider(float sliderValue);
    void OnSellItemToGold();
    void OnCloseModal();

private:
    void WriteLabels();
    bool filling = false;
};

} // namespace inventory
