#pragma once
/// UpdatePopupManager: the update popup's button, which sends the player to the store page.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace shell {

class UpdatePopupManager : public engine::Component {
public:
    static void Describe(engine::Type<UpdatePopupManager>& type) {
        type.Field("storeAddress", &UpdatePopupManager::storeAddress);
        type.Operation("OnGoToAppStore", &UpdatePopupManager::OnGoToAppStore);
        type.Operation("OnAnimEvtPlaySFX", &UpdatePopupManager::OnAnimEvtPlaySFX);
    }
    std::string storeAddress = "market://details?id=org.kestrava.game";
    void OnGoToAppStore();
    void OnAnimEvtPlaySFX(int sfxKey);
};

} // namespace shell
