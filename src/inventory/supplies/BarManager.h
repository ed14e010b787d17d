#pragma once
/// BarManager: the supply-box opener. A figure stands by the box; tapping fills a gauge that
/// drains while idle, and a full gauge opens a box; an infinite bar opens one at once. Each box
/// draws one item into the supplies. An opening completes even when the tab is left meanwhile.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/supplies/FreemanAnimState.h"

#include <map>
#include <string>
#include <vector>

namespace inventory {

class BarManager : public engine::Component {
public:
    using FreemanAnimState = data::FreemanAnimState;

    static void Describe(engine::Type<BarManager>& type) {
        type.Field("freemanClips", &BarManager::freemanClips);
        type.Field("goBarBuyBtn", &BarManager::goBarBuyBtn);
        type.Field("txtInfinityBarCnt", &BarManager::txtInfinityBarCnt);
        type.Field("imgInfinity", &BarManager::imgInfinity);
        type.Field("boxQty", &BarManager::boxQty);
        type.Field("boxOpenGauge", &BarManager::boxOpenGauge);
        type.Operation("OnTryNormalBar", &BarManager::OnTryNormalBar);
        type.Operation("OnTryInfiniteBar", &BarManager::OnTryInfiniteBar);
        type.Operation("OnBuyInfiniteBar", &BarManager::OnBuyInfiniteBar);
        type.Operation("DecreaseGauge", &BarManager::DecreaseGauge);
        type.Operation("CompleteNormalBar", &BarManager::CompleteNormalBar);
        type.Operation("ResetAfterUseInfinityBar", &BarManager::ResetAfterUseInfinityBar);
        type.Operation("OnTempIncreaseSupplyBox", &BarManager::OnTempIncreaseSupplyBox);
        // Developer settings and commands, run from the inspector while the tab is open.
        type.Field("refreshDebugVariables", &BarManager::refreshDebugVariables);
        type.Field("supplyBoxCnt", &BarManager::supplyBoxCnt);
        type.Field("infinityBarCnt", &BarManager::infinityBarCnt);
        type.Field("isInfinityBarBuy", &BarManager::isInfinityBarBuy);
        type.Operation("RefreshDebuggingVar", &BarManager::RefreshDebuggingVar);
        type.Operation("AddSupplyBox", &BarManager::AddSupplyBox);
        type.Operation("ApplySupplyBox", &BarManager::ApplySupplyBox);
        type.Operation("MakeZeroSupplyBox", &BarManager::MakeZeroSupplyBox);
        type.Operation("AddInfinityBar", &BarManager::AddInfinityBar);
        type.Operation("MakeZeroInifityBar", &BarManager::MakeZeroInifityBar);
        type.Operation("ToggleInifinityBarBuyFlag", &BarManager::ToggleInifinityBarBuyFlag);
        type.Operation("MakeZeroGuage", &BarManager::MakeZeroGuage);
    }

    static inline engine::Ref<BarManager> instance;

    /// One figure per state, in state order.
    std::vector<engine::Ref<engine::Object>> freemanClips;
    int activeFigure = 0;
    std::map<FreemanAnimState, float> animRunningTime;
    std::vector<FreemanAnimState> animFreemanInfBarClipNames = {
        FreemanAnimState::openStep5_Ani, FreemanAnimState::openStep6_Ani, FreemanAnimState::openStep7_Ani};
    engine::Ref<engine::Object> goBarBuyBtn;
    engine::Ref<engine::ui::Text> txtInfinityBarCnt;
    engine::Ref<engine::Object> imgInfinity;
    engine::Ref<engine::ui::Text> boxQty;
    engine::Ref<engine::ui::Image> boxOpenGauge;
    float boxOpenAddValue = 0.1f;
    bool isStartUseBar = false;
    bool isOkClickEvt = false;
    // Developer fields: nothing in the game reads them.
    bool refreshDebugVariables = false;
    int supplyBoxCnt = 5;
    int infinityBarCnt = 30;
    bool isInfinityBarBuy = false;

    static void ShowShortMessage(int shortMsgID);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void OnTryNormalBar();
    void OnTryInfiniteBar();
    void OnBuyInfiniteBar();
    void DecreaseGauge();
    void CompleteNormalBar();
    void ResetAfterUseInfinityBar();
    void ResetStandby(bool isInfiniteBar);
    bool CheckSupplyBoxCnt();
    float ShowOpenStepClipAndLength(bool isInfiniteBar);
    void ShowStandBarOrStandNoneClip(bool isAfterUnbox);
    void ToggleInfinityBarStatus();
    /// Draws one item and hands it to the supplies; false when the draw failed.
    bool UnboxSupplyBox(int& itemID, int& shortMsgID, std::string& systemErrMsg);
    bool GetItemFromBox(int& itemID, int& shortMsgID, std::string& systemErrMsg);
    float Gauge() const;

    /// Developer shortcuts, run from the inspector: five more boxes at once, and commands that
    /// copy, set or clear the box count, the infinite bars and the gauge.
    void OnTempIncreaseSupplyBox();
    void RefreshDebuggingVar();
    void AddSupplyBox();
    void ApplySupplyBox();
    void MakeZeroSupplyBox();
    void AddInfinityBar();
    void MakeZeroInifityBar();
    void ToggleInifinityBarBuyFlag();
    void MakeZeroGuage();

private:
    void SwitchFigure(FreemanAnimState state);
    void SetGauge(float value);
    void WriteBoxCount();
    bool HasInfiniteBar() const;
    bool infiniteOpening = false; // an infinite-bar opening waits for its completion
};

} // namespace inventory
