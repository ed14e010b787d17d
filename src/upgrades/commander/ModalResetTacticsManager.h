/*
 * Declares the dialog's scene bindings, its pending request and its handlers. Describe ties the
 * references to paths in the dialog's tree and publishes four handlers by name. The request
 * (price, currency and follow-up action) sits in static members, while the references and text ids
 * belong to each component.
 */
#pragma once
/// ModalResetTacticsManager: the dialog that confirms a tactics reset and takes its price, in
/// rubies (through the ruby confirmation) or in ad coins. The caller's action does the reset.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <functional>

namespace upgrades {

class ModalResetTacticsManager : public engine::Component {
public:
    enum class Type { Ruby = 0, ADCoin = 1 };

    static void Describe(engine::Type<ModalResetTacticsManager>& type) {
        type.Child("txtTitle", &ModalResetTacticsManager::txtTitle, "frame/ribbon/txt");
        // Paths from here on are relative to frame/body, so "Message" stands for
        // frame/body/Message.
        auto body = type.Below("frame/body");
        body.Child("txtDesc", &ModalResetTacticsManager::txtDesc, "Message")
            .Child("rubyRoot", &ModalResetTacticsManager::rubyRoot, "Status/Ruby")
            .Child("rubyNeed", &ModalResetTacticsManager::rubyNeed, "Status/Ruby/Text")
            .Child("rubyNow", &ModalResetTacticsManager::rubyNow, "Status/Ruby/Count/HaveCount/Text")
            .Child("adRoot", &ModalResetTacticsManager::adRoot, "Status/ADCoin")
            .Child("adNeed", &ModalResetTacticsManager::adNeed, "Status/ADCoin/Text")
            .Child("adNow", &ModalResetTacticsManager::adNow, "Status/ADCoin/Count/HaveCount/Text")
            .Child("txtBtnCancel", &ModalResetTacticsManager::txtBtnCancel, "Bottom/BtnCancel")
            .Child("rubyBuy", &ModalResetTacticsManager::rubyBuy, "Bottom/BtnRubyBuy")
            .Child("adBuy", &ModalResetTacticsManager::adBuy, "Bottom/BtnADCoinBuy");
        // Operations are published under string names, so renaming a method leaves the published
        // name as it was; change the two together with whatever refers to the name.
        type.Operation("OnCallRubyBuy", &ModalResetTacticsManager::OnCallRubyBuy);
        type.Operation("OnCallADCoinBuy", &ModalResetTacticsManager::OnCallADCoinBuy);
        type.Operation("OnGoToShop", &ModalResetTacticsManager::OnGoToShop);
        type.Operation("OnCloseModal", &ModalResetTacticsManager::OnCloseModal);
    }

    static inline engine::Ref<ModalResetTacticsManager> instance;
    // One request is held for the whole class: storing a new price, currency or action replaces
    // the previous one.
    static inline int needCnt = 0;
    static inline Type type = Type::Ruby;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call, so test
    // it first.
    static inline std::function<void()> actionAfterBuy;

    engine::Ref<engine::ui::Text> txtTitle, txtDesc, rubyNeed, rubyNow, adNeed, adNow, txtBtnCancel, rubyBuy,
        adBuy;
    engine::Ref<engine::Object> rubyRoot, adRoot;
    int titleTxtId = 14, descTxtId = 15, cancelTxtId = 1, buyTxtId = 23;

    // The parameters hide the static members of the same names, so the definition has to qualify
    // the members to store into them.
    static void OnOpenModal(int needCnt, Type type, std::function<void()> actionAfterBuy);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OpenModal();
    void OnCallRubyBuy();
    void DoResetTactics();
    void OnCallADCoinBuy();
    void OnGoToShop();
    void OnCloseModal();
};

} // namespace upgrades
