#pragma once
/// ModalBuyMedalManager: sells a pack of medals for rubies, up to a lifetime cap of medals bought
/// this way in the save slot. The caller's action adds the medals.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <functional>

namespace economy {

class ModalBuyMedalManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalBuyMedalManager>& type) {
        type.Child("txtTitle", &ModalBuyMedalManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtDesc", &ModalBuyMedalManager::txtDesc, "frame/body/Message");
        type.Child("txtMedalQty", &ModalBuyMedalManager::txtMedalQty, "frame/body/Goods/Qty");
        type.Child("txtRubyToBuyBarQty", &ModalBuyMedalManager::txtRubyToBuyBarQty, "frame/body/Price/Need");
        type.Child("txtHaveRubyQty", &ModalBuyMedalManager::txtHaveRubyQty, "frame/body/Price/Have");
        type.Child("txtBtnCancel", &ModalBuyMedalManager::txtBtnCancel, "frame/Bottom/BtnCancel/Text");
        type.Child("txtBtnBuy", &ModalBuyMedalManager::txtBtnBuy, "frame/Bottom/BtnBuy/Text");
        type.Operation("OnCallRubyBuy", &ModalBuyMedalManager::OnCallRubyBuy);
        type.Operation("OnCloseModal", &ModalBuyMedalManager::OnCloseModal);
        type.Operation("OnGoToShop", &ModalBuyMedalManager::OnGoToShop);
    }

    static inline engine::Ref<ModalBuyMedalManager> instance;
    static inline int needRubyCnt = 0, addMedalCnt = 0;
    static inline std::function<void()> actionAfterBuy;

    engine::Ref<engine::ui::Text> txtTitle, txtDesc, txtMedalQty, txtRubyToBuyBarQty, txtHaveRubyQty,
        txtBtnCancel, txtBtnBuy;
    int titleTxtId = 24, descTxtId = 25, cancelTxtId = 1;

    static void OnOpenModal(int needRubyCnt, int addMedalCnt, std::function<void()> actionAfterBuy);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Refresh();
    void OnCallRubyBuy();
    /// The confirmation's hand-back: pays and delivers when `value` is true.
    void SetCanRubyBuy(bool value);
    void OnCloseModal();
    void OnGoToShop();

    /// The lifetime cap of medals bought with rubies.
    static int PurchaseCap();
};

} // namespace economy
