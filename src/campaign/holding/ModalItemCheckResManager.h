#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace campaign {

/// ModalItemCheckResManager: the holding check after a win or a raid: the stage's reward items
/// with the gold their surplus sold for, and a notice when won supply boxes did not fit.
class ModalItemCheckResManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemCheckResManager>& type) {
        type.Operation("OnClose", &ModalItemCheckResManager::OnClose);
        type.Operation("OnReset", &ModalItemCheckResManager::OnReset);
    }

    void OnEnable() override;
    void OnOpen(const std::vector<ItemSaleInfo>& sales, bool isSupplyBoxLost, int stageId,
                const std::function<void()>& after);
    void OnClose();
    void OnReset();
};

} // namespace campaign
