#pragma once
/// ModalItemCheckManager: the holding check before a battle: each item the stage may drop with
/// the count held (alert-coloured at the warning count) and the supply boxes held; the player
/// goes to the battle anyway or to the inventory first.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace campaign {

class ModalItemCheckManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemCheckManager>& type) {
        type.Operation("OnMoveBattle", &ModalItemCheckManager::OnMoveBattle);
        type.Operation("OnMoveInven", &ModalItemCheckManager::OnMoveInven);
        type.Operation("OnClose", &ModalItemCheckManager::OnClose);
    }

    int localIDGuideMsgTxtFieldName = 22, localIDGUITextTxtOK = 54, localIDGUITextTxtInven = 92,
        localIDGuideMsgTxtDesc = 80;

    void OnEnable() override;
    void OnOpen(const std::vector<ItemQtyNow>& entries, int supplyBoxCnt);
    void OnMoveBattle();
    void OnMoveInven();
    void OnClose();
};

} // namespace campaign
