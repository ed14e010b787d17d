#pragma once
/// ModalDeleteDataManager: the popup that confirms deleting a save slot. The row that opens it
/// gives it the slot; deleting removes the slot's summary and its folder and redraws the list.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class ModalDeleteDataManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalDeleteDataManager>& type) {
        type.Field("slotId", &ModalDeleteDataManager::slotId);
        type.Operation("OnDelete", &ModalDeleteDataManager::OnDelete);
        type.Operation("OnHide", &ModalDeleteDataManager::OnHide);
    }

    int slotId = -1;

    void OnEnable() override;
    void OnDelete();
    void OnHide();
};

} // namespace shell
