#pragma once
/// ModalConfirmManager: asks before the put-away sells what would pass the holding maximum. Its
/// OK sells that overflow, stores the rest and tells the gold; cancel leaves everything as it was.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace inventory {

class ModalConfirmManager : public engine::Component {
public:
    enum class ConfirmType { GoldExchange = 0 };

    static void Describe(engine::Type<ModalConfirmManager>& type) {
        type.Child("title", &ModalConfirmManager::title, "frame/ribbon/txt");
        type.Child("desc", &ModalConfirmManager::desc, "frame/body/desc");
        type.Child("image", &ModalConfirmManager::image, "frame/body/image");
        type.Child("btnCancel", &ModalConfirmManager::btnCancel, "frame/body/buttons/btnCancel");
        type.Child("btnOK", &ModalConfirmManager::btnOK, "frame/body/buttons/btnOK");
        type.Child("gold", &ModalConfirmManager::gold, "frame/body/gold/txt");
        type.Operation("OnConfirm", &ModalConfirmManager::OnConfirm);
        type.Operation("OnCloseModal", &ModalConfirmManager::OnCloseModal);
        type.Operation("OnClose", &ModalConfirmManager::OnCloseModal);
    }

    static inline ConfirmType confirmType = ConfirmType::GoldExchange;
    engine::Ref<engine::ui::Text> title, desc, btnCancel, btnOK, gold;
    engine::Ref<engine::Object> image;
    int titleTxtId = 18;
    int goldExchangeNeededTxtId = 19;

    static void OnOpenModal(ConfirmType type);
    void Start() override;
    void OpenModal(ConfirmType type);
    void OnConfirm();
    void OnCloseModal();
};

} // namespace inventory
