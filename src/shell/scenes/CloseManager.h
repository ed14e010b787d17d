#pragma once
/// CloseManager: a close or home button; goes back (or to the lobby) once per showing.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class CloseManager : public engine::Component {
public:
    static void Describe(engine::Type<CloseManager>& type) {
        type.Operation("OnClose", &CloseManager::OnClose);
        type.Operation("OnMoveLobby", &CloseManager::OnMoveLobby);
    }
    bool isClicked = false;
    void OnEnable() override { isClicked = false; }
    void OnClose();
    void OnMoveLobby();
};

} // namespace shell
