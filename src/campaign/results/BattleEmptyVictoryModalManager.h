#pragma once
/// BattleEmptyVictoryModalManager: the notice of a win that caught no convoy: it draws one
/// consolation item into the reward bar and then hands over to the victory screen.

#include "campaign/results/ResultModal.h"
#include "engine/scene/Type.h"

namespace campaign {

class BattleEmptyVictoryModalManager : public ResultModal {
public:
    static void Describe(engine::Type<BattleEmptyVictoryModalManager>& type) {
        type.Operation("OnOkBtnClick", &BattleEmptyVictoryModalManager::OnOkBtnClick);
    }

    int subTitleTxtId = 3, descTxtId = 601, okBtnTxtId = 0;
    int drawnItem = -1;

    void SetUITexts() override;
    void OnEnable() override;
    void OnSetItem();
    void OnOkBtnClick();
};

} // namespace campaign
