/*
 * Declares the unlock dialog so that callers need no instance: they pass a unit id to the static
 * OnOpenModal, and the dialog picks it up when it opens.
 */
#pragma once
/// ModalAllyMinionActivatedManager: announces a unit the player has just unlocked.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace upgrades {

class ModalAllyMinionActivatedManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalAllyMinionActivatedManager>& type) {
        type.Child("txtTitle", &ModalAllyMinionActivatedManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtDesc", &ModalAllyMinionActivatedManager::txtDesc, "frame/body/Message");
        type.Child("txtUnitName", &ModalAllyMinionActivatedManager::txtUnitName, "frame/body/Name");
        type.Child("imgUnit", &ModalAllyMinionActivatedManager::imgUnit, "frame/body/Pic");
        type.Child("txtOk", &ModalAllyMinionActivatedManager::txtOk, "frame/Bottom/BtnOK/Text");
        type.Operation("OnClose", &ModalAllyMinionActivatedManager::OnClose);
    }

    static inline engine::Ref<ModalAllyMinionActivatedManager> instance;
    // Static because the id may be set before a dialog exists to hold it. It keeps the last unit
    // asked for, so a later unlock replaces it.
    static inline int allyMinionID = 0;
    engine::Ref<engine::ui::Text> txtTitle, txtDesc, txtUnitName, txtOk;
    engine::Ref<engine::ui::Image> imgUnit;

    static void OnOpenModal(int allyMinionID);
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    // Can run again on the same dialog: it rewrites the name and picture for the current
    // allyMinionID.
    void OpenModal();
    void OnClose();
};

} // namespace upgrades
