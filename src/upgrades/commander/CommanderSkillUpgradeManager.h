#pragma once
/// CommanderSkillUpgradeManager: the skill-upgrade tab. It shows the selected skill's attack and
/// training levels, their current and next stats and the two items each next level costs, and
/// opens the forge of either kind.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "data/Rows.h"

#include <optional>

namespace upgrades {

class CommanderSkillItem;
class ModalSkillInfoManager;
class StatRow;
class UpgradeItemSlot;

class CommanderSkillUpgradeManager : public engine::Component {
public:
    static void Describe(engine::Type<CommanderSkillUpgradeManager>& type);

    static inline engine::Ref<CommanderSkillUpgradeManager> instance;

    engine::Ref<CommanderSkillItem> activeSkillBtn, defaultActiveBtn;
    bool isAttackUpgradeMax = false, isTrainUpgradeMax = false;
    engine::Ref<engine::ui::Text> skillName, skillDetailDesc, attackSkillType, attackSkillNeedItem,
        trainSkillType, trainSkillNeedItem, attackLvText, trainLvText;
    engine::Ref<StatRow> attackStatRow1, attackStatRow2, trainStatRow1, trainStatRow2;
    engine::Ref<engine::ui::Slider> attackLvSlider, trainLvSlider;
    engine::Ref<UpgradeItemSlot> attackItem1, attackItem2, trainItem1, trainItem2;
    engine::Ref<engine::Object> attackItemMax1, attackItemMax2, trainItemMax1, trainItemMax2;
    /// The skill card; it lives in the scene, hidden.
    engine::Ref<ModalSkillInfoManager> skillInfoModal;
    std::optional<data::UnitCommanderStat_Skill_AttackData> skillAttackNextLvlData;
    std::optional<data::UnitCommanderStat_Skill_TrainData> skillTrainNextLvlData;

    void SetSelectedIdx(int value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCallAttackSkillUpgradeModal();
    void OnCallTrainSkillUpgradeModal();
    void OpenSkillInfoModal();
    void RefreshSelectedIdx() { SetSelectedIdx(0); }
    void SetSkillInfo(int selectedIdx);

private:
    int selectedIdx_ = 0;
};

} // namespace upgrades
