#pragma once
/// CommanderTacticsItem: one tactic button of the tactics tab. A lock button (one with a locked
/// look) covers the anger-skill tactic its opening tactic unlocks, and disappears once that
/// opening tactic is at its maximum level.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace upgrades {

class CommanderTacticsUpgradeManager;

class CommanderTacticsItem : public engine::Component {
public:
    static void Describe(engine::Type<CommanderTacticsItem>& type) {
        type.Field("tacticsID", &CommanderTacticsItem::tacticsID);
        type.Field("btnLocked", &CommanderTacticsItem::btnLocked);
        type.Field("lockBtnOn", &CommanderTacticsItem::lockBtnOn);
        type.Field("btnOff", &CommanderTacticsItem::btnOff);
        type.Operation("OnSetSelectedIdx", &CommanderTacticsItem::OnSetSelectedIdx);
    }

    int tacticsID = 0;
    engine::Ref<engine::Object> btnLocked; // set on a lock button only
    engine::Ref<engine::Object> lockBtnOn;
    engine::Ref<engine::Object> btnOff; // the un-highlighted look of a normal button
    bool isUnlocked = false;
    engine::Ref<CommanderTacticsUpgradeManager> ctum;

    void Start() override;
    void OnSetSelectedIdx();
    bool IsLockButton() const { return static_cast<bool>(btnLocked); }
    bool QueryAngerSkillLocked() const;
    void SetAngerSkillLockStatus();
    void Highlight(bool on);
};

} // namespace upgrades
