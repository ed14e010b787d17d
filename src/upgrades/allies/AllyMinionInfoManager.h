#pragma once
/// AllyMinionInfoManager: the ally screen's controller. It owns the selected deploy slot, fills
/// its three unit panels and makes a panel's unit the one the slot deploys.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"

#include <vector>

namespace upgrades {

class AllyMinionInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<AllyMinionInfoManager>& type) {
        type.Field("unitPanels", &AllyMinionInfoManager::unitPanels);
        type.Operation("SetPanelInfoAll", &AllyMinionInfoManager::SetPanelInfoAll);
        type.Operation("OnSelectUnitPanel", &AllyMinionInfoManager::OnSelectUnitPanel);
        type.Operation("SetSlotIdx", &AllyMinionInfoManager::SetSlotIdx);
        type.Operation("ToggleActivate", &AllyMinionInfoManager::ToggleActivate);
        type.Operation("ToggleMedalActive", &AllyMinionInfoManager::ToggleMedalActive);
        type.Operation("ToggleUnitActive", &AllyMinionInfoManager::ToggleUnitActive);
    }

    static inline engine::Ref<AllyMinionInfoManager> instance;

    int clearedStage = 0;
    std::vector<engine::Ref<AllyMinionStatUpgradeManager>> unitPanels;
    bool isStarted = false;

    int SlotIdx() const { return slotIdx_; }
    void SetSlotIdxValue(int value);
    void SetSlotIdx();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetAllyMinionUnits();
    int GetActivePanelIdx() const;
    void TogglePanelActivate(int panelIdx);
    void SetPanelInfoAll(int lvUpPanelIdx);
    void SetAllyMinionUnit(int panelIdx, bool isLvUp);
    void OnSelectUnitPanel(int panelIdx);
    static void SetUnitLvBgColor(AllyMinionStatUpgradeManager& panel, int attackLv, int hpLv);

    /// Developer toggles for looking at a lock cover: they flip the cover or one of its two
    /// condition marks on the panel at the selected slot's position, and change no record.
    void ToggleActivate();
    void ToggleMedalActive();
    void ToggleUnitActive();

private:
    AllyMinionStatUpgradeManager* PanelAtSlotIdx() const;
    int slotIdx_ = 0;
};

} // namespace upgrades
