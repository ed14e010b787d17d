/*
 * Carries one skill's ID and its btnOff object; OnSetSelectedIdx, defined with the upgrade tab's
 * manager, passes the ID to that tab and hides btnOff while this button is the chosen one.
 */
#pragma once
/// CommanderSkillItem: one skill button of the skill-upgrade tab.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace upgrades {

class CommanderSkillItem : public engine::Component {
public:
    static void Describe(engine::Type<CommanderSkillItem>& type) {
        type.Field("skillID", &CommanderSkillItem::skillID);
        type.Field("btnOff", &CommanderSkillItem::btnOff);
        type.Operation("OnSetSelectedIdx", &CommanderSkillItem::OnSetSelectedIdx);
    }

    int skillID = 0;
    engine::Ref<engine::Object> btnOff;

    void OnSetSelectedIdx(bool isSoundPlay);
};

} // namespace upgrades
