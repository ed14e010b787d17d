#include "shell/loading/AppUpdateManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "shell/loading/VersionCheck.h"

namespace shell {

using common::VexilUtil;
using data::GlobalState;

void AppUpdateManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return; // a later copy does nothing
    // The desktop build's configuration service needs no sign-in: the fetch itself is the set-up,
    // and it always answers, so the loading screen never waits for good.
    RenderModal(false);
    FetchConfig();
    engine::World::Get().KeepAcrossLoads(object());
}

void AppUpdateManager::FetchConfig() {
    engine::Ref<AppUpdateManager> self = this;
    platform::Services::Get().Config().Fetch([self](platform::ConfigOrigin origin) {
        if (self) self->ApplyRemoteSettings(origin);
    });
}

void AppUpdateManager::RenderModal(bool isActive) {
    StartRoutine(WaitUntilLocalizationLoad(isActive));
}

engine::Routine AppUpdateManager::WaitUntilLocalizationLoad(bool isActive) {
    // The service is made while its scene is still being built, and the tables may already be
    // read by then: the popup's group is waited for as well, not only the texts.
    co_await engine::Until([] {
        return data::HasRows(GlobalState::localizationGuideMessageDatas) &&
               data::HasRows(GlobalState::localizationGUITextDatas) &&
               engine::World::Get().FindWithTag("ModalGrp") != nullptr;
    });
    if (!renderedUpdatePopup) {
        engine::Object* group = engine::World::Get().FindWithTag("ModalGrp");
        engine::Object* templ = engine::SceneLoader::Template(popupTemplate);
        if (!group || !templ) {
            VexilUtil::DebugLogError("update popup: no ModalGrp or no template " + popupTemplate);
            co_return;
        }
        renderedUpdatePopup = &engine::World::Get().Instantiate(*templ, group);
        renderedUpdatePopup->transform.Stretch();
    }
    renderedUpdatePopup->SetActive(isActive);
}

void AppUpdateManager::ApplyRemoteSettings(platform::ConfigOrigin origin) {
    auto& config = platform::Services::Get().Config();
    VexilUtil::DebugLog(config.ToJson(), VexilUtil::BuildType::EDITOR);
    isFetchCompleted = true;
    if (!platform::Services::Get().Network().IsReachable()) {
        VexilUtil::DebugLog("No Internet Connection");
        RenderModal(false);
        return;
    }
    switch (origin) {
    case platform::ConfigOrigin::Cached:
        VexilUtil::DebugLog("[RC/Cached]");
        needUpdate = false;
        return;
    case platform::ConfigOrigin::Default:
        VexilUtil::DebugLog("[RC/Default]");
        needUpdate = false;
        return;
    case platform::ConfigOrigin::Server:
        break;
    default:
        return;
    }
    std::string remote = config.GetString("version_android", "");
    VexilUtil::DebugLog("[RC/Remote] // version from remote: " + remote);
    VersionVerdict verdict = CompareVersions(platform::AppVersion(), remote);
    if (verdict == VersionVerdict::Unreadable) return;
    if (verdict == VersionVerdict::UpdateDemanded) needUpdate = true;
    if (needUpdate) RenderModal(true);
}

} // namespace shell
