#pragma once
/// CommanderTacticsUpgradeManager: the tactics tab. It shows the selected tactic's level, value
/// and price, raises a tactic for gold and one medal, keeps the three anger skills opening in
/// order, resets every tactic for rubies or ad coins with a refund, and sells medals for rubies.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

#include "data/Rows.h"

namespace upgrades {

class CommanderTacticsItem;

class CommanderTacticsUpgradeManager : public engine::Component {
public:
    struct AngerSkillUnlockBtns {
        int tacticsID = 0;
        engine::Ref<CommanderTacticsItem> btn;
        engine::Ref<CommanderTacticsItem> angerSkillBtn;
    };

    static void Describe(engine::Type<CommanderTacticsUpgradeManager>& type);

    static inline engine::Ref<CommanderTacticsUpgradeManager> instance;

    std::optional<data::UnitCommanderStat_TacticsData> tacticsNextLvlData;
    engine::Ref<engine::ui::Text> upgradeResetRubyBtn, upgradeResetADBtn, upgradeBtn;
    engine::Ref<CommanderTacticsItem> activeTacticsBtn;
    int helpAllyCntFP = 0, helpSpeedMPHP = 0, helpAngerSkill = 0, helpReward = 0;
    bool isUpgradeMax = false;
    int unlockedAngerSkillLv = 0;
    engine::Ref<CommanderTacticsItem> defaultActiveBtn;
    /// Opening tactic rows, their lock buttons and the anger-skill buttons they uncover, in order.
    std::vector<int> angerUnlockTactics;
    std::vector<engine::Ref<CommanderTacticsItem>> angerUnlockBtns, angerSkillBtns;
    std::vector<AngerSkillUnlockBtns> angerSkillUnlockBtns;

    engine::Ref<engine::ui::Text> tacticsName, tacticsDetailDesc, tacticsDesc, upgradeAbilityName,
        upgradeStatCurrent, upgradeStatPreview, medalNeedCnt, medalHaveCnt, upgradeStatusTxt, upgradeGold;
    engine::Ref<engine::Object> upgradeStatPointer, medalDim, medalActive, medalMax, medalUseAnim, medalCntGO;
    engine::Ref<engine::ui::Slider> upgradeStatusSlider;

    int TacticsID() const { return tacticsID_; }
    void SetTacticsID(int value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnUpgradeTactics();
    void OnResetTacticsRuby();
    void OnResetTacticsADCoin();
    void OnCallMedalBuy();
    void OnShowTacticsHelpAllyCntFP() { ShowShortMessage(helpAllyCntFP); }
    void OnShowTacticsHelpSpeedMPHP() { ShowShortMessage(helpSpeedMPHP); }
    void OnShowTacticsHelpAngerSkill() { ShowShortMessage(helpAngerSkill); }
    void OnShowTacticsHelpReward() { ShowShortMessage(helpReward); }
    void RefreshSelectedIdx() { SetTacticsID(0); }
    void SetMedalQty();
    void SetTacticsInfo(int tacticsID);
    bool ValidateAngerSkillStatus();
    void ResetTactics();
    void InitAngerSkillStatus();
    void SetLocalization();
    void ShowShortMessage(int id);

private:
    void OpenReset(bool ruby);
    int tacticsID_ = 0;
};

} // namespace upgrades
