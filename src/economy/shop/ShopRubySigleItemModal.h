#pragma once
/// ShopRubySigleItemModal: a medal pack or the permanent infinite bar, bought with rubies. A
/// medal pack may be bought while the medals bought so far are under the lifetime cap; once the
/// cap is reached (or the bar owned) its offer shows as sold out.

#include "data/Rows.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy::shop {

class ShopRubySigleItemModal : public engine::Component {
public:
    static void Describe(engine::Type<ShopRubySigleItemModal>& type) {
        type.Child("icon", &ShopRubySigleItemModal::icon, "frame/body/icon");
        type.Child("title", &ShopRubySigleItemModal::title, "frame/ribbon/txt");
        type.Child("cnt", &ShopRubySigleItemModal::cnt, "frame/body/cnt");
        type.Child("description", &ShopRubySigleItemModal::description, "frame/body/description");
        type.Child("price", &ShopRubySigleItemModal::price, "frame/body/prices/price");
        type.Child("salePecent", &ShopRubySigleItemModal::salePecent, "frame/body/prices/sale/txt");
        type.Child("salePrice", &ShopRubySigleItemModal::salePrice, "frame/body/prices/salePrice");
        type.Child("btnPrice", &ShopRubySigleItemModal::btnPrice, "frame/body/btnBuy/price");
        type.Child("btnBuy", &ShopRubySigleItemModal::btnBuy, "frame/body/btnBuy");
        type.Operation("OnBuy", &ShopRubySigleItemModal::OnBuy);
        type.Operation("CloseModal", &ShopRubySigleItemModal::CloseModal);
        type.Operation("CloseBg", &ShopRubySigleItemModal::CloseBg);
    }

    int id = -1;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title, cnt, description, price, salePecent, salePrice, btnPrice, btnBuy;
    data::StoreRubyData data;
    bool canBuyBtn = true;

    void OnEnable() override;
    void OnBuy();
    void CloseModal();
    /// Hides the dialog's background only.
    void CloseBg() { ShopTotalModalManager::ShowBackground(object(), false); }
    /// Delivers the goods once the rubies are paid.
    void AfterBuy();

private:
    void SetInfo();
    int MedalCap() const;
};

} // namespace economy::shop
