#pragma once
/// BattleHelperADModalManager: the advert offer that pauses the battle when the airborne call
/// finds no ad coin: watch an advert for one coin, or close and fight on.

#include "campaign/results/ResultModal.h"
#include "engine/scene/Type.h"

namespace campaign {

class BattleHelperADModalManager : public ResultModal {
public:
    static void Describe(engine::Type<BattleHelperADModalManager>& type) {
        type.Operation("OnGetAD", &BattleHelperADModalManager::OnGetAD);
        type.Operation("OnExit", &BattleHelperADModalManager::OnExit);
    }

    void Start() override { SetUITexts(); }
    void SetUITexts() override;
    void OnEnable() override;
    void Update() override;
    void OnGetAD();
    void OnExit();
};

} // namespace campaign
