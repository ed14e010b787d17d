#pragma once
/// ModalItemMixManager: the mixing dialog. It shows a made item, its ingredients with how many
/// are held against the recipe count and the gold price, and mixes one when all is there. An
/// ingredient opens a nested dialog of its own on top (or its level-1 sources); the shown item
/// can also be bought for rubies. After every change it refreshes the screen that opened it.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"
#include "shell/modals/Modal.h"

#include <string>
#include <vector>

namespace inventory {

class ModalItemMixManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemMixManager>& type) {
        type.Field("mainSlot", &ModalItemMixManager::mainSlot);
        type.Field("slots", &ModalItemMixManager::slots);
        type.Field("positions", &ModalItemMixManager::positions);
        type.Field("mixPrefs", &ModalItemMixManager::mixPrefs);
        type.Child("baseBox", &ModalItemMixManager::baseBox, "bg/baseBox");
        type.Child("bg", &ModalItemMixManager::bg, "bg");
        type.Child("subBase", &ModalItemMixManager::subBase, "subBase");
        type.Child("arrow", &ModalItemMixManager::arrow, "bg/baseBox/arrow");
        type.Child("title", &ModalItemMixManager::title, "bg/baseBox/ribbon/txt");
        type.Field("txtItemDesc", &ModalItemMixManager::txtItemDesc);
        type.Child("btnTxtBuy", &ModalItemMixManager::btnTxtBuy, "bg/baseBox/buttons/btnBuy");
        type.Child("btnTxtMix", &ModalItemMixManager::btnTxtMix, "bg/baseBox/buttons/btnMix");
        type.Child("moneyText", &ModalItemMixManager::moneyText, "bg/baseBox/price/txt");
        type.Operation("OnMixBtn", &ModalItemMixManager::OnMixBtn);
        type.Operation("OnRubyBuyBtn", &ModalItemMixManager::OnRubyBuyBtn);
        type.Operation("OnTouchMakeSubModal", &ModalItemMixManager::OnTouchMakeSubModal);
        type.Operation("OnTouchCloseModal", &ModalItemMixManager::OnTouchCloseModal);
        type.Operation("OnToggleBg", &ModalItemMixManager::OnToggleBg);
    }

    static inline int sharedSelectedID = -1;
    static inline CurrentTab tab = CurrentTab::None;
    static inline int allyMinionRefreshPanelIdx = -1;

    engine::Ref<ItemSlotManager> mainSlot;
    std::vector<engine::Ref<ItemSlotManager>> slots;    // one per ingredient, in order
    std::vector<engine::Ref<engine::Object>> positions; // where an ingredient's nested dialog sits
    /// Nested dialog templates: two, four and six ingredients, and the other four-slot layout.
    std::vector<std::string> mixPrefs;
    engine::Ref<engine::Object> baseBox, bg, subBase, arrow;
    engine::Ref<engine::ui::Text> title, txtItemDesc, btnTxtBuy, btnTxtMix, moneyText;

    int selectedID = -1;
    std::vector<std::string> mixKeyList;
    std::vector<int> cntList;
    std::vector<bool> mixBoolList;
    int mixMoney = 0;
    engine::Ref<engine::Object> parentsBg; // the dialog below; empty for the outermost
    engine::Ref<ModalItemMixManager> parentMg;
    bool isBuy = false;

    static void OnOpenModal(int itemId, CurrentTab tab, shell::Modal kind);
    /// Refreshes every open mixing dialog and the screen that opened them.
    static void SetItemInfoReset();

    void Start() override;
    void SetSlotItemInfo(int id, bool withSound);
    void OnMixBtn();
    static void ShowMixedItem(int itemId);
    void OnRubyBuyBtn();
    void OnTouchMakeSubModal(int index);
    void OnTouchCloseModal(bool isMixSuccess);
    void OnToggleBg(bool) { OnTouchCloseModal(false); }
    void OnMoveBase(engine::Object* position);

private:
    bool started = false;
};

} // namespace inventory
