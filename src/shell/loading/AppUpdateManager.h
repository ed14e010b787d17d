#pragma once
/// AppUpdateManager: the launch-time version check. It fetches the remote configuration and,
/// when the server names a newer version than this build, shows the update popup, which keeps the
/// player out of the game. Offline, or when the service cannot be reached, the game plays on.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace platform {
enum class ConfigOrigin;
}

namespace shell {

class AppUpdateManager : public engine::Component {
public:
    static void Describe(engine::Type<AppUpdateManager>& type) {
        type.Field("popupTemplate", &AppUpdateManager::popupTemplate);
        type.Operation("FetchConfig", &AppUpdateManager::FetchConfig);
    }

    static inline engine::Ref<AppUpdateManager> instance;

    std::string popupTemplate = "Modal_Update";
    engine::Ref<engine::Object> renderedUpdatePopup;
    bool needUpdate = false;
    bool isFetchCompleted = false;

    void Awake() override;
    void FetchConfig();
    void ApplyRemoteSettings(platform::ConfigOrigin origin);
    void RenderModal(bool isActive);

private:
    engine::Routine WaitUntilLocalizationLoad(bool isActive);
};

} // namespace shell
