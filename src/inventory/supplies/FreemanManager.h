#pragma once
/// FreemanManager: sits on each opener figure and hands the end of its clip back to the opener.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace inventory {

class FreemanManager : public engine::Component {
public:
    static void Describe(engine::Type<FreemanManager>& type) {
        type.Operation("EndInfiniteBarOpenAction", &FreemanManager::EndInfiniteBarOpenAction);
        type.Operation("EndStandbyTReadyAction", &FreemanManager::EndStandbyTReadyAction);
        type.Operation("EndStandbyFReadyAction", &FreemanManager::EndStandbyFReadyAction);
        type.Operation("OnHide", &FreemanManager::OnHide);
    }

    void EndInfiniteBarOpenAction();
    void EndStandbyTReadyAction();
    void EndStandbyFReadyAction();
    void OnHide();
};

} // namespace inventory
