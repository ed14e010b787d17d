#pragma once
/// ShopRubyBuyModal: the shop's common ruby payment. It shows what the switchboard's payment
/// info holds, checks the rubies, asks the shared confirmation and, once confirmed, takes the
/// rubies and runs the purchase installed by the screen that opened it.

#include "economy/shop/ShopTotalModalManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace data {
struct StoreRubyData;
} // namespace data

namespace economy::shop {

class ShopRubyBuyModal : public engine::Component {
public:
    static void Describe(engine::Type<ShopRubyBuyModal>& type) {
        type.Child("title", &ShopRubyBuyModal::title, "frame/ribbon/txt");
        type.Child("itemImg", &ShopRubyBuyModal::itemImg, "frame/body/goods/icon");
        type.Child("countBox", &ShopRubyBuyModal::countBox, "frame/body/goods/count");
        type.Child("itemQty", &ShopRubyBuyModal::itemQty, "frame/body/goods/count/txt");
        type.Child("message", &ShopRubyBuyModal::message, "frame/body/message");
        type.Child("rubyToBuyBarQty", &ShopRubyBuyModal::rubyToBuyBarQty, "frame/body/price/need");
        type.Child("haveRubyQty", &ShopRubyBuyModal::haveRubyQty, "frame/body/price/have");
        type.Child("cancel", &ShopRubyBuyModal::cancel, "frame/body/bottom/btnCancel");
        type.Child("buy", &ShopRubyBuyModal::buy, "frame/body/bottom/btnBuy");
        type.Operation("OnCallRubyBuy", &ShopRubyBuyModal::OnCallRubyBuy);
        type.Operation("OnCloseModal", &ShopRubyBuyModal::OnCloseModal);
    }

    static inline engine::Ref<ShopRubyBuyModal> instance;

    engine::Ref<engine::ui::Text> title, itemQty, message, rubyToBuyBarQty, haveRubyQty, cancel, buy;
    engine::Ref<engine::ui::Image> itemImg;
    engine::Ref<engine::Object> countBox;
    std::function<void()> actionAfterBuy;
    bool canBuyBtn = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnCallRubyBuy();
    /// The confirmation's hand-back: pays and delivers when `value` is true.
    void SetCanRubyBuy(bool value);
    void OnCloseModal();

    /// Opens the payment showing `info` and installs `action` as its purchase once the dialog
    /// exists; the wait for it runs on `owner`.
    static void Open(engine::Component& owner, ShopTotalModalManager::RubyModalInfo info,
                     std::function<void()> action);
    /// What the payment shows for a ruby offer row, with the offer's picture.
    static ShopTotalModalManager::RubyModalInfo OfferInfo(const data::StoreRubyData& row, std::string image);

private:
    engine::Routine CoSetButtonTexts();
    static engine::Routine CoInstallAfterBuy(std::function<void()> action);
};

} // namespace economy::shop
