#pragma once
/// ModalGameDataManager: the warning shown before a restore replaces this machine's saves. OK hands
/// over to the tab's manager; closing only hides the warning.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class ModalGameDataManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalGameDataManager>& type) {
        type.Operation("OnOK", &ModalGameDataManager::OnOK);
        type.Operation("OnClose", &ModalGameDataManager::OnClose);
    }

    void OnOK();
    void OnClose();
};

} // namespace shell
