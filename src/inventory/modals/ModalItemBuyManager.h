#pragma once
/// ModalItemBuyManager: buys one item for its ruby price after the shared ruby confirmation. It
/// refuses to open for an item held at the maximum. The callbacks a caller gives belong to that
/// one opening and are dropped when it closes or is refused.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"

#include <functional>

namespace inventory {

class ModalItemBuyManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemBuyManager>& type) {
        type.Child("itemName", &ModalItemBuyManager::itemName, "frame/body/itemName");
        type.Child("itemSlot", &ModalItemBuyManager::itemSlot, "frame/body/SlotBox");
        type.Child("txtRubyToBuyItemQty", &ModalItemBuyManager::txtRubyToBuyItemQty,
                   "frame/body/price/need/txt");
        type.Child("txtHaveRubyQty", &ModalItemBuyManager::txtHaveRubyQty, "frame/body/price/have/txt");
        type.Child("txtMessage", &ModalItemBuyManager::txtMessage, "frame/body/message");
        type.Child("btnTxtCancel", &ModalItemBuyManager::btnTxtCancel, "frame/body/buttons/btnCancel");
        type.Child("btnTxtBuy", &ModalItemBuyManager::btnTxtBuy, "frame/body/buttons/btnBuy");
        type.Operation("OnBuyItemByRuby", &ModalItemBuyManager::OnBuyItemByRuby);
        type.Operation("OnCloseModal", &ModalItemBuyManager::OnCloseModal);
        type.Operation("OnClose", &ModalItemBuyManager::OnClose);
        type.Operation("OnGoToShop", &ModalItemBuyManager::OnGoToShop);
    }

    struct Callbacks {
        std::function<void()> open, close, buy;
    };

    static inline engine::Ref<ModalItemBuyManager> instance;
    static inline int msgID = -1;
    static inline int itemInfoId = -1;
    static inline CurrentTab currentTab = CurrentTab::None;
    static inline Callbacks shared;

    engine::Ref<engine::ui::Text> itemName, txtRubyToBuyItemQty, txtHaveRubyQty, txtMessage, btnTxtCancel,
        btnTxtBuy;
    engine::Ref<ItemSlotManager> itemSlot;
    Callbacks callbacks;
    int rubyBuyTxtId = 18;
    int price = 0;

    static void OnOpenModal(int itemId, CurrentTab tab, int msg, Callbacks callbacks = {});
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OpenModal(int id, int msg);
    void OnBuyItemByRuby();
    /// The ruby confirmation hands the purchase back through this.
    void SetCanRubyBuy(bool value);
    void OnCloseModal(bool isBuy);
    void OnClose() { OnCloseModal(false); }
    void OnGoToShop();
};

} // namespace inventory
