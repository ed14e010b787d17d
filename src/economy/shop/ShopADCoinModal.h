#pragma once
/// ShopADCoinModal: an item bought with ad coins. It charges the offer's full price (the sale
/// price is what the button shows), refuses an item that would pass the holding maximum, and
/// writes the bought item to the save at once.

#include "data/Rows.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy::shop {

class ShopADCoinModal : public engine::Component {
public:
    static void Describe(engine::Type<ShopADCoinModal>& type) {
        type.Child("icon", &ShopADCoinModal::icon, "frame/body/icon");
        type.Child("title", &ShopADCoinModal::title, "frame/ribbon/txt");
        type.Child("description", &ShopADCoinModal::description, "frame/body/description");
        type.Child("price", &ShopADCoinModal::price, "frame/body/prices/price");
        type.Child("salePecent", &ShopADCoinModal::salePecent, "frame/body/prices/sale/txt");
        type.Child("salePrice", &ShopADCoinModal::salePrice, "frame/body/prices/salePrice");
        type.Child("btnPrice", &ShopADCoinModal::btnPrice, "frame/body/btnBuy/price");
        type.Child("btnBuy", &ShopADCoinModal::btnBuy, "frame/body/btnBuy");
        type.Operation("OnBuy", &ShopADCoinModal::OnBuy);
        type.Operation("CloseModal", &ShopADCoinModal::CloseModal);
        type.Operation("CloseBg", &ShopADCoinModal::CloseBg);
    }

    int id = -1;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title, description, price, salePecent, salePrice, btnPrice, btnBuy;
    data::StoreADCoinData data;
    bool canBuyBtn = true;

    void OnEnable() override;
    void OnBuy();
    void CloseModal(bool isBuy);
    /// Hides the dialog's background only.
    void CloseBg() { ShopTotalModalManager::ShowBackground(object(), false); }

private:
    void SetInfo();
};

} // namespace economy::shop
