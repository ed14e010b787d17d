/*
 * Connects the inventory to the rest of the program in two steps: it registers its components with
 * the engine by name, then fills the hooks through which the upgrade screens and the shop open
 * inventory dialogs. Those callers go through the hooks and need not include the dialog classes.
 * The hooks are static members and the lambdas capture nothing, so they depend on no live object.
 */
#include "inventory/Register.h"

#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRubyItemListModal.h"
#include "engine/scene/Type.h"
#include "inventory/modals/ItemPlaceDataRowManager.h"
#include "inventory/modals/ModalInvenHelpManager.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "inventory/modals/ModalItemLv1PlaceInfoManager.h"
#include "inventory/modals/ModalItemMixManager.h"
#include "inventory/modals/ModalItemSellManager.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemInfoManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/screen/MinionManager.h"
#include "inventory/supplies/BarManager.h"
#include "inventory/supplies/FreemanManager.h"
#include "inventory/supplies/ModalConfirmManager.h"
#include "inventory/supplies/ModalItemOrganizeManager.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "upgrades/ItemModalLink.h"

namespace inventory {

void RegisterInventoryComponents() {
    // The name is a plain string, independent of the class, so renaming a class does not change
    // it. A new inventory component needs its own line here.
    engine::Register<ItemSlotManager>("ItemSlotManager");
    engine::Register<InventoryTabManager>("InventoryTabManager");
    engine::Register<CommenderManager>("CommenderManager");
    engine::Register<MinionManager>("MinionManager");
    engine::Register<ItemInfoManager>("ItemInfoManager");
    engine::Register<ModalItemMixManager>("ModalItemMixManager");
    engine::Register<ModalItemBuyManager>("ModalItemBuyManager");
    engine::Register<ModalItemSellManager>("ModalItemSellManager");
    engine::Register<ModalItemInfoManager>("ModalItemInfoManager");
    engine::Register<ModalItemLv1PlaceInfoManager>("ModalItemLv1PlaceInfoManager");
    engine::Register<ItemPlaceDataRowManager>("ItemPlaceDataRowManager");
    engine::Register<ModalInvenHelpManager>("ModalInvenHelpManager");
    engine::Register<BarManager>("BarManager");
    engine::Register<FreemanManager>("FreemanManager");
    engine::Register<SuppliesOpenManager>("SuppliesOpenManager");
    engine::Register<ModalConfirmManager>("ModalConfirmManager");
    engine::Register<ModalItemOrganizeManager>("ModalItemOrganizeManager");

    // The upgrade screens open the item dialogs from outside the inventory (tab None).
    upgrades::ItemModalLink::openMix = [](int itemId, shell::Modal kind, int allyPanelIdx) {
        // A negative index means the caller names no panel, and the value set by an earlier call
        // is then left in place. It is written before the dialog opens so that it is already there
        // for it.
        if (allyPanelIdx >= 0) ModalItemMixManager::allyMinionRefreshPanelIdx = allyPanelIdx;
        ModalItemMixManager::OnOpenModal(itemId, CurrentTab::None, kind);
    };
    upgrades::ItemModalLink::openLv1Source = [](int itemId, bool callBySkillModal,
                                                std::function<void()> afterPurchase) {
        ModalItemLv1PlaceInfoManager::OnOpenModal(itemId, nullptr, callBySkillModal,
                                                  std::move(afterPurchase));
    };

    // The shop's prize and sold-for-gold notices are the inventory's dialogs.
    economy::shop::ShopManager::openItemInfo = [](int itemId) { ModalItemInfoManager::OnOpenPrize(itemId); };
    // The second argument is ignored. When no notice can be had, this hook does nothing, as it has
    // no callback to honour.
    economy::shop::ShopManager::openGoldNotice = [](int gold, int) {
        if (auto* notice = ModalItemOrganizeManager::SetInitModal()) {
            notice->goldQty = gold;
            notice->msgID = 0;
            notice->OpenGoldExchangedModal(gold, -1);
        }
    };
    economy::shop::ShopRubyItemListModal::openGoldNotice = [](int gold, int msgId,
                                                              std::function<void()> onClose) {
        // The fields are filled before the opening call, so the notice has its amount, message and
        // close action by the time it shows.
        if (auto* notice = ModalItemOrganizeManager::SetInitModal()) {
            notice->msgID = msgId;
            notice->goldQty = gold;
            notice->actionClose = std::move(onClose);
            notice->OpenGoldExchangedModal(gold, msgId);
        } else if (onClose) {
            // Without a notice there is nothing to close, so the callback runs at once; otherwise
            // whatever the shop waits to do afterwards would never happen. It has not been moved
            // from on this path.
            onClose();
        }
    };
}

} // namespace inventory
