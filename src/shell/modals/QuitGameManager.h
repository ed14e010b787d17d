#pragma once
/// QuitGameManager: the quit dialog, opened and closed by the back key and its own buttons.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class QuitGameManager : public engine::Component {
public:
    static void Describe(engine::Type<QuitGameManager>& type) {
        type.Operation("OnOpenModal", &QuitGameManager::OnOpenModal);
        type.Operation("OnClose", &QuitGameManager::OnClose);
        type.Operation("OnGameQuit", &QuitGameManager::OnGameQuit);
    }

    void OnOpenModal();
    void OpenModal();
    void OnClose();
    void OnGameQuit();
    void Start() override { OpenModal(); }
};

} // namespace shell
