#pragma once
/// AdBlockerManager: the overlay over a screen's watch-advert button while no advert can be
/// shown. It says why (the advert is still coming, or there is no network), and a touch on it
/// explains with a timed message.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace economy {

class AdBlockerManager : public engine::Component {
public:
    static void Describe(engine::Type<AdBlockerManager>& type) {
        type.Child("txtStatus", &AdBlockerManager::txtStatus, "TxtStatus");
        type.Operation("OnShowAdLoadingMsg", &AdBlockerManager::OnShowAdLoadingMsg);
    }

    void OnChangeText(const std::string& text);
    void OnShowAdLoadingMsg();

    engine::Ref<engine::ui::Text> txtStatus;
};

} // namespace economy
