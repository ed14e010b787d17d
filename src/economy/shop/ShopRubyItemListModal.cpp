/*
 * Runs a supply box from offer to reveal. OnEnable resets the dialog to its unpaid state, OnBuy
 * hands a callback to the ruby payment, and that callback moves the status to AfterBuy and calls
 * SetItmeList. The items and any sale gold are settled there at once; the routines that follow
 * only animate randomList. saleGold carries the sale total on to CloseModal, which reports it
 * before the dialog goes away.
 */
#include "economy/shop/ShopRubyItemListModal.h"

#include "data/GlobalState.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
#include "economy/shop/ShopRules.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/core/Random.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace economy::shop {

using data::GlobalState;

namespace {
constexpr int kSoldNotice = 21;
// Opacity lost per step of CoFlash.
constexpr float kFlashSpeed = 0.09f;
} // namespace

void ShopRubyItemListModal::OnEnable() {
    if (ShopTotalModalManager::ShowOffer(object(), id)) SetInfo();
}

// Puts back everything a previous purchase changed, so the same dialog can be opened again for
// another box.
void ShopRubyItemListModal::SetInfo() {
    status = Status::BeforeBuy;
    saleGold = 0;
    const auto& row = data::RowAt(GlobalState::storeRubyDatas, id, "StoreRuby");
    if (mainIcon) mainIcon->SetSprite(text::ShopSprite(row.FileName));
    text::Write(title, text::Label(row.TitleID));
    text::Write(titleSub, text::Desc(row.TitleSubID));
    text::Write(description, text::Desc(row.DescriptionID));
    text::Write(salePecent, PercentLabel(row.SalePecent));
    // The label's parent is switched, so the whole discount tag disappears when the percentage is
    // 0.
    if (salePecent && salePecent->object().Parent())
        salePecent->object().Parent()->SetActive(row.SalePecent > 0);
    text::Write(btnPriceBefore, ZeroPadded(row.SalePrice));
    int ok = ShopManager::instance ? ShopManager::instance->localization.gui.okTxtId : 0;
    text::Write(btnOkAfter, text::Gui(ok));
    text::Write(btnOkBefore, text::BuyLabel());
    text::Write(soldNote, "");
    text::Show(before, true);
    text::Show(after, false);
    text::Show(itemZone, false);
    if (mainIcon) mainIcon->object().SetActive(true);
}

void ShopRubyItemListModal::OnBuy() {
    if (!ShopTotalModalManager::instance) return;
    const auto& row = data::RowAt(GlobalState::storeRubyDatas, id, "StoreRuby");
    // The callback runs only after the confirmation, so it holds a Ref it can test instead of a
    // bare this.
    engine::Ref<ShopRubyItemListModal> self = this;
    ShopRubyBuyModal::Open(*this, ShopRubyBuyModal::OfferInfo(row, mainIcon ? mainIcon->sprite : ""), [self] {
        if (!self) return;
        self->status = Status::AfterBuy;
        self->SetItmeList();
    });
}

int ShopRubyItemListModal::GetRandomItem(const data::StoreRubyData& row) {
    return BoxItem(row.ShopType, row.Lv, [](int a, int b) { return engine::Random::Range(a, b); });
}

void ShopRubyItemListModal::SetItmeList() {
    const auto& row = data::RowAt(GlobalState::storeRubyDatas, id, "StoreRuby");
    randomList.clear();
    // The tray's child count decides how many items are drawn: six slots mean six draws.
    size_t slots = itemZone ? itemZone->Children().size() : 0;
    for (size_t i = 0; i < slots; ++i) {
        int itemId = GetRandomItem(row);
        // A negative id means no item for this draw. The list then ends up shorter than the tray,
        // and the reveal fills slots from the front without a gap.
        if (itemId < 0) continue;
        const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
        randomList.push_back(item);
        int sale = ShopManager::instance ? ShopManager::instance->GetIfQtyItemMaxSaleGold(itemId) : -1;
        // A positive price means the item is sold instead of stored; two sales of 30 and 50 leave
        // saleGold at 80. Sold items stay in randomList and are revealed like the others.
        if (sale > 0)
            saleGold += sale;
        else
            save::Inventory::SetItemQty(item.Type, itemId, 1, true);
    }
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    if (saleGold > 0) {
        // The gold setter writes the inventory file, with the stored items in it.
        wallet.SetGoldCnt(wallet.GoldCnt() + saleGold);
        if (save::WalletManager::instance) save::WalletManager::instance->SetGoldCnt(wallet.GoldCnt());
    } else {
        // Without a sale no gold setter runs, so the stored items have to be written here.
        save::Inventory::SaveData();
    }
    text::Show(itemZone, true);
    if (mainIcon) mainIcon->object().SetActive(false);
    StartRoutine(CoShowItemList());
    text::Show(before, false);
    text::Show(after, true);
}

engine::Routine ShopRubyItemListModal::CoShowItemList() {
    for (size_t i = 0; i < randomList.size() && itemZone && i < itemZone->Children().size(); ++i) {
        co_await engine::Seconds(0.01f);
        engine::Object& slot = *itemZone->Children()[i];
        // A slot needs two children: the flash at index 0 and the icon at index 1.
        if (slot.Children().size() < 2) continue;
        // The flash is started but not awaited, so the next slot begins while this one is still
        // fading.
        if (auto* flash = slot.Children()[0]->Get<engine::ui::Image>()) StartRoutine(CoFlash(flash));
        if (auto* icon = slot.Children()[1]->Get<engine::ui::Image>())
            icon->SetSprite(text::ItemSprite(randomList[i].FileName));
    }
}

// Fades from 1 in steps of 0.09: the last opacity drawn is about 0.01, after which the twelfth
// subtraction goes below zero and ends the loop. The Ref is tested after each wait because the
// image may be gone by then.
engine::Routine ShopRubyItemListModal::CoFlash(engine::ui::Image* flash) {
    engine::Ref<engine::ui::Image> image = flash;
    image->object().SetActive(true);
    float alpha = 1;
    while (alpha > 0) {
        image->color.a = alpha;
        co_await engine::Seconds(0.01f);
        if (!image) co_return;
        alpha -= kFlashSpeed;
    }
    image->object().SetActive(false);
}

void ShopRubyItemListModal::CloseModal() {
    if (status == Status::AfterBuy && saleGold > 0) {
        int gold = saleGold;
        // Cleared before reporting, so the gold is announced once. With 80 gold and no notice
        // installed, the first press writes " +80" and the second one closes the dialog.
        saleGold = 0;
        if (openGoldNotice) {
            engine::Ref<engine::Object> self = &object();
            openGoldNotice(gold, kSoldNotice, [self] {
                if (self) self->SetActive(false);
            });
            return;
        }
        // Without the inventory's notice the dialog says it itself and closes on the next press.
        text::Write(soldNote, text::Guide(kSoldNotice) + fmt::format(" +{}", gold));
        return;
    }
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

// Hides the flashes and restores the placeholder icons, so the next opening doesn't show the
// previous draw.
void ShopRubyItemListModal::OnDisable() {
    if (itemZone)
        for (const auto& slot : itemZone->Children()) {
            if (slot->Children().size() < 2) continue;
            slot->Children()[0]->SetActive(false);
            if (auto* icon = slot->Children()[1]->Get<engine::ui::Image>())
                icon->SetSprite(text::ShopSprite("shop_p2_icon_random"));
        }
    // The wallet received this gold in SetItmeList, so only the pending report is dropped.
    saleGold = 0;
}

} // namespace economy::shop
