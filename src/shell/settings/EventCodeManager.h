#pragma once
/// EventCodeManager: the event-code box of the game-data tab. A typed code is checked against
/// this build's event code; the answer is only a message.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"

#include <string>

namespace shell {

class EventCodeManager : public engine::Component {
public:
    static void Describe(engine::Type<EventCodeManager>& type) {
        type.Child("txtEventCode", &EventCodeManager::txtEventCode, "InputField");
        type.Operation("OnSubmit", &EventCodeManager::OnSubmit);
    }

    engine::Ref<engine::ui::InputField> txtEventCode;
    bool isAlreadyUsed = false;

    void OnSubmit();
    /// The message row for a typed code on this visit (marks the code used when it matches).
    int Answer(const std::string& typed);
    /// The event code of this build.
    static const char* EventCode();
};

} // namespace shell
