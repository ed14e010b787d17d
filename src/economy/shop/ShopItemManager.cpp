/*
 * Draws one shop box from its store row and decides what a tap on it does. ShopManager creates the
 * box and sets id and currentType before Start runs; Start then picks the ad-coin or ruby table
 * and works out whether the offer is sold out. That result, kept in check, later steers OnBuyBtn
 * to a refusal or to the right dialog, and MarkBought switches it on after a purchase.
 */
#include "economy/shop/ShopItemManager.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"

namespace economy::shop {

using data::GlobalState;

void ShopItemManager::Start() {
    // A box without an id, such as one that was never filled from a list, is left as it stands.
    if (id == -1) return;
    if (currentType == ShopManager::TabType::ADCoin) {
        const auto& row = data::RowAt(GlobalState::storeADCoinDatas, id, "StoreADCoin");
        text::Write(title, text::Label(row.TitleID));
        text::Write(titleSub, text::Desc(row.TitleSubID));
        text::Write(salePecent, PercentLabel(row.SalePecent));
        // The cast cuts off any fraction, so 12.9 is shown as 12.
        text::Write(price, std::to_string(static_cast<long long>(row.SalePrice)));
        imgName = row.FileName;
        RefreshHaveCnt();
    } else {
        const auto& row = data::RowAt(GlobalState::storeRubyDatas, id, "StoreRuby");
        // Only a row with a sold-out picture can be marked as bought here. Other rows keep
        // check.type at None, and so open the dialog for several items.
        if (!row.LockFileName.empty()) {
            auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
            if (row.ShopType == data::ShopTypeEnumData::Medal) {
                check.type = row.ShopType;
                // The cap is compared with the medals already bought: with a cap of 3, a count of
                // 2 leaves the offer open and 3 closes it. DefaultValue gives 0 for a key it does
                // not know, which closes the offer at once.
                check.isBuyer =
                    ShopManager::instance &&
                    ShopManager::instance->DefaultValue(data::StoreDefaultKeyEnumData::MedalMaxPurchaseQty) <=
                        static_cast<float>(wallet.MedalBuyCntByRuby());
            } else if (row.ShopType == data::ShopTypeEnumData::InfinityBar) {
                check.type = row.ShopType;
                check.isBuyer = GlobalState::userStatus->passiveItems.IsInfinityBarBuy();
            }
        }
        text::Write(title, text::Label(row.TitleID));
        text::Write(titleSub, text::Desc(row.TitleSubID));
        text::Write(salePecent, PercentLabel(row.SalePecent));
        text::Write(price, std::to_string(static_cast<long long>(row.SalePrice)));
        imgName = check.isBuyer ? row.LockFileName : row.FileName;
    }
    // The sale ribbon only when there is a sale.
    if (salePecent && salePecent->object().Parent())
        salePecent->object().Parent()->SetActive(salePecent->text != "0 ");
    text::Show(soldMark, check.isBuyer);
    if (iconImg) iconImg->SetSprite(text::ShopSprite(imgName));
}

void ShopItemManager::RefreshHaveCnt() {
    // Ruby boxes show no held count, and a box without an id has no row to read.
    if (!haveCnt || currentType != ShopManager::TabType::ADCoin || id < 0) return;
    const auto& row = data::RowAt(GlobalState::storeADCoinDatas, id, "StoreADCoin");
    haveCnt->SetText(std::to_string(ShopManager::GetItemQty(row.ItemID)));
}

// Leaves check.type alone, so OnBuyBtn can choose its refusal message only if Start has already
// set the type.
void ShopItemManager::MarkBought(const std::string& lockFileName) {
    check.isBuyer = true;
    imgName = lockFileName;
    if (iconImg) iconImg->SetSprite(text::ShopSprite(lockFileName));
    text::Show(soldMark, true);
}

void ShopItemManager::OnBuyBtn() {
    // The sold-out test comes first, so no dialog opens for an offer that can no longer be bought.
    if (check.isBuyer) {
        if (check.type == data::ShopTypeEnumData::InfinityBar)
            text::ShortMessage(common::Message::InfiniteBarOwned);
        else if (check.type == data::ShopTypeEnumData::Medal)
            text::ShortMessage(common::Message::MedalsSoldOut);
        return;
    }
    if (!ShopTotalModalManager::instance) return;
    using Kind = ShopTotalModalManager::ShopModalType;
    if (currentType == ShopManager::TabType::Ruby) {
        // Offers that can sell out go to the single dialog, all other ruby offers to the one for
        // several. Both rest on the type Start stored.
        bool single =
            check.type == data::ShopTypeEnumData::InfinityBar || check.type == data::ShopTypeEnumData::Medal;
        ShopTotalModalManager::instance->OpenModal(single ? Kind::RubySingle : Kind::RubyMulti, id);
    } else {
        ShopTotalModalManager::instance->OpenModal(Kind::ADCoin, id);
    }
}

} // namespace economy::shop
