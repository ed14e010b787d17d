/*
 * Declares the help dialog and the operations a scene can bind by name, two of which share one
 * closing method.
 */
#pragma once
/// ModalInvenHelpManager: the inventory's help sheet.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace inventory {

class ModalInvenHelpManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalInvenHelpManager>& type) {
        type.Operation("OnOpenModal", &ModalInvenHelpManager::OnOpen);
        type.Operation("OnCloseModal", &ModalInvenHelpManager::OnCloseModal);
        type.Operation("OnClose", &ModalInvenHelpManager::OnCloseModal);
    }

    static inline engine::Ref<engine::Object> modal;

    static void OnOpenModal();
    // Describe registers this member wrapper, which lets an object's button reach the static
    // OnOpenModal.
    void OnOpen() { OnOpenModal(); }
    void Start() override;
    void Show();
    void OnCloseModal();
};

} // namespace inventory
