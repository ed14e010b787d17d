#include "inventory/Register.h"

#include "engine/scene/Type.h"
#include "inventory/ModalItemCheckManager.h"
#include "inventory/ModalItemCheckResManager.h"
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
    engine::Register<ModalItemCheckManager>("ModalItemCheckManager");
    engine::Register<ModalItemCheckResManager>("ModalItemCheckResManager");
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
        if (allyPanelIdx >= 0) ModalItemMixManager::allyMinionRefreshPanelIdx = allyPanelIdx;
        ModalItemMixManager::OnOpenModal(itemId, CurrentTab::None, kind);
    };
    upgrades::ItemModalLink::openLv1Source = [](int itemId, bool callBySkillModal,
                                                std::function<void()> afterPurchase) {
        ModalItemLv1PlaceInfoManager::OnOpenModal(itemId, nullptr, callBySkillModal,
                                                  std::move(afterPurchase));
    };
}

} // namespace inventory
