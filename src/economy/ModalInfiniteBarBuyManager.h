/*
 * Declares a dialog with two kinds of state: static purchase data that can be set before any
 * dialog exists, and text widgets that belong to one dialog object. Describe ties the widgets to
 * child paths and exposes the button handlers by name.
 */
#pragma once
/// ModalInfiniteBarBuyManager: sells the supply-box opener's infinite bar for good, for rubies.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <functional>

namespace economy {

class ModalInfiniteBarBuyManager : public engine::Component {
public:
    // The paths have to match the dialog's object tree, and the operation names whatever refers to
    // them by string, so renaming either side means changing both.
    static void Describe(engine::Type<ModalInfiniteBarBuyManager>& type) {
        type.Child("txtTitle", &ModalInfiniteBarBuyManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtMessage", &ModalInfiniteBarBuyManager::txtMessage, "frame/body/Message");
        type.Child("txtRubyToBuyBarQty", &ModalInfiniteBarBuyManager::txtRubyToBuyBarQty,
                   "frame/body/Price/Need");
        type.Child("txtHaveRubyQty", &ModalInfiniteBarBuyManager::txtHaveRubyQty, "frame/body/Price/Have");
        type.Child("txtBtnCancel", &ModalInfiniteBarBuyManager::txtBtnCancel, "frame/Bottom/BtnCancel/Text");
        type.Child("txtBtnBuy", &ModalInfiniteBarBuyManager::txtBtnBuy, "frame/Bottom/BtnBuy/Text");
        type.Operation("OnCallRubyBuy", &ModalInfiniteBarBuyManager::OnCallRubyBuy);
        type.Operation("OnCloseModal", &ModalInfiniteBarBuyManager::OnCloseModal);
        type.Operation("OnGoToShop", &ModalInfiniteBarBuyManager::OnGoToShop);
    }

    // Claimed in Awake and released in OnDestroy; the ruby confirmation reaches the dialog through
    // it.
    static inline engine::Ref<ModalInfiniteBarBuyManager> instance;
    // The caller's buy button, hidden once the purchase goes through.
    static inline engine::Ref<engine::Object> goBarBuyBtn;
    static inline std::function<void()> actionAfterBuy;

    engine::Ref<engine::ui::Text> txtTitle, txtMessage, txtRubyToBuyBarQty, txtHaveRubyQty, txtBtnCancel,
        txtBtnBuy;

    static void OnOpenModal(engine::Object* goBarBuyBtn, std::function<void()> actionAfterBuy);
    /// The bar's price: the first infinite-bar row of the ruby shop, 0 without one.
    static int Price();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void OnCallRubyBuy();
    // Called with true by the ruby confirmation on OK; it pays without comparing the balance
    // again.
    void SetCanRubyBuy(bool value);
    // The flag only selects the closing sound; passing true does not buy anything.
    void OnCloseModal(bool isBuy);
    void OnGoToShop();
};

} // namespace economy
