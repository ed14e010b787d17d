#pragma once
/// ModalManager: the run-long registry of dialogs. Dialogs are inactive templates registered by
/// kind; the first request for a kind in a scene copies its template under the scene's modal
/// group, later requests reuse that copy. The toast always stays on top. Every scene load makes
/// the registry forget the previous scene's copies.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "shell/modals/Modal.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class ModalManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalManager>& type) {
        type.Field("modalsToRender", &ModalManager::modalsToRender);
        type.Field("modalGrpTagName", &ModalManager::modalGrpTagName);
        type.Operation("OnOpenModal", &ModalManager::OnOpenModal);
        type.Operation("OnOpenModal_InvenHelp", &ModalManager::OnOpenModalInvenHelp);
    }

    static inline engine::Ref<ModalManager> instance;

    /// "Kind=TemplateName" entries, in registration order.
    std::vector<std::string> modalsToRender;
    std::string modalGrpTagName = "ModalGrp";

    std::map<Modal, engine::Ref<engine::Object>> modalTemplates;
    std::map<Modal, engine::Ref<engine::Object>> modals;
    std::map<Modal, engine::Ref<engine::Object>> renderedModals;
    engine::Ref<engine::Object> modalGrpTransform;
    engine::Ref<engine::Object> shortMsgModalInHierarchy;

    void Awake() override;
    void Start() override;

    /// The scene's copy of a kind, made on first request; nullptr when the kind is not registered
    /// or the scene has no modal group.
    engine::Object* InitModal(Modal type, bool& isAlreadyAdded, bool canDuplicate = false);
    void SetDefault();
    void SetRootUI(const std::string& tag);
    void ShowShortMessage(int shortMsgID);
    void OnOpenModal(int modalIdx);
    void OnOpenModalInvenHelp();

    /// The component of a kind's current object: the template's before the first copy, the copy's after.
    template <class T> T* Current(Modal type) const {
        auto it = modals.find(type);
        return it != modals.end() && it->second ? it->second->Get<T>() : nullptr;
    }

private:
    bool IsShortMessageLive() const;
};

} // namespace shell
