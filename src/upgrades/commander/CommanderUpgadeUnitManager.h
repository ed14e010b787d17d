#pragma once
/// CommanderUpgadeUnitManager: the commander figure of the upgrade screen. It acts out the
/// selected tactic or skill through the figure's animator and hides the figure while a dialog
/// is open and on the skill-select tab; when the dialog closes the tab's rule takes over again.

#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace upgrades {

class CommanderUpgadeUnitManager : public engine::Component {
public:
    enum class Tab { TacticsUpgrade = 0, SkillUpgrade = 1, SkillSelect = 2 };

    static void Describe(engine::Type<CommanderUpgadeUnitManager>& type) {
        type.Field("commander", &CommanderUpgadeUnitManager::commander);
        type.Operation("SetTab", &CommanderUpgadeUnitManager::SetTab);
        type.Operation("ResetAnim", &CommanderUpgadeUnitManager::ResetAnim);
    }

    static inline engine::Ref<CommanderUpgadeUnitManager> instance;

    Tab currentTab = Tab::TacticsUpgrade;
    engine::Ref<engine::Object> commander;
    engine::Ref<engine::Animator> anim;
    float commanderScale[2] = {1, 1};
    bool isHideModal = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTab(int index);
    void SetCommanderTacticsAnim(int tacticsType);
    void SetCommanderSkillAnim(int skillRow);
    void ResetAnim();
    void PlayerShow(bool isHide);
    void PlayerHide(bool isHide);
    /// Whether the figure is drawn now (its horizontal scale is not zero).
    bool IsShown() const;

private:
    engine::Routine CoWalk();
    engine::Routine CoRepeat(std::string trigger);
    engine::RoutineHandle coTacticsAnim;
};

} // namespace upgrades
