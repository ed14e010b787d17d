#pragma once
/// PolicyManager: the consent popup. The player checks the terms of service and the privacy
/// policy (each opens its page), then agrees to all; closing the popup quits the game.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <vector>

namespace shell {

class PolicyManager : public engine::Component {
public:
    static void Describe(engine::Type<PolicyManager>& type) {
        type.Child("popup", &PolicyManager::popup, "popupPolicy");
        type.Field("checkMarks", &PolicyManager::checkMarks);
        type.Operation("OnToggle", &PolicyManager::OnToggle);
        type.Operation("OnLink", &PolicyManager::OnLink);
        type.Operation("OnAllConsent", &PolicyManager::OnAllConsent);
        type.Operation("OnClose", &PolicyManager::OnClose);
    }

    /// The documents in display order: 0 the privacy policy, 1 the terms of service.
    enum class Document { Privacy = 0, Terms = 1 };

    engine::Ref<engine::Object> popup;
    /// The check marks of the two toggles, in document order.
    std::vector<engine::Ref<engine::Object>> checkMarks;
    bool isChecked[2] = {false, false};

    void Start() override;
    void OnToggle(int i);
    void OnLink(int i);
    void OnAllConsent();
    void OnClose();

private:
    engine::Routine CoStart();
};

} // namespace shell
