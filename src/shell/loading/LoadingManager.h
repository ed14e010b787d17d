#pragma once
/// LoadingManager: the first screen. It prepares the save key, loads or creates the account
/// records, shows the opening story and the consent popup when they are due, builds the item and
/// daily-mission indexes, and drives the progress bar, whose last step waits for the version
/// check. The play button appears only when every step is done and no update is demanded.
///
/// The bar counts one step a frame; the frame loop runs unthrottled while it does, so the
/// start button is ready within a couple of seconds.

#include "common/AtlasImages.h"
#include "common/LocalizationManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace shell {

class LoadingManager : public engine::Component {
public:
    static void Describe(engine::Type<LoadingManager>& type) {
        type.Child("loadingT", &LoadingManager::loadingT, "Loading");
        type.Child("ally", &LoadingManager::ally, "Loading/LoadingAlly/Ally");
        type.Child("startPos", &LoadingManager::startPos, "Loading/LoadingAlly/StartPos");
        type.Child("endPos", &LoadingManager::endPos, "Loading/LoadingAlly/EndPos");
        type.Child("loadingBar", &LoadingManager::loadingBar, "Loading/Slider/fill");
        type.Child("loadingText", &LoadingManager::loadingText, "Loading/Text");
        type.Child("btnPlay", &LoadingManager::btnPlay, "startBtn/on");
        type.Child("policy", &LoadingManager::policy, "Contents/Policy");
        type.Field("localManager", &LoadingManager::localManager);
        type.Field("atlases", &LoadingManager::atlases);
        type.Operation("OnMoveScene", &LoadingManager::OnMoveScene);
    }

    engine::Ref<engine::Object> loadingT, ally, startPos, endPos, btnPlay, policy;
    engine::Ref<engine::ui::Image> loadingBar;
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<common::LocalizationManager> localManager;
    /// The sprite atlases to install, as the scene lists them ("kind:atlas;...", kind by number).
    std::string atlases;
    std::vector<common::AtlasImages::Entry> atlasImgs;
    int loadingMaxDataCnt = 0;
    int loadingBarMax = 0;

    void Start() override;
    void OnDestroy() override;
    void OnMoveScene();

    static bool CheckIsFirstVisit();
    /// The status line for a value of the bar (a text key, "Loading.." or empty).
    static std::string StatusText(int value, int max);
    /// The daily-mission key of a row: its type's number and its parameters ("11/3_5", "7/-1").
    static std::string DailyMissionKey(int type, const std::vector<std::string>& params);
    static void SheetDataProcess(int& stepCount);
    static void SheetDataDailyMission();
    void SetLoadingStatus(int loadingValueNow);
    /// Makes the run's atlas set from `atlasImgs`; a later entry of a kind replaces an earlier one.
    static void SetAtlasImage(const std::vector<common::AtlasImages::Entry>& atlasImgs);

private:
    engine::Routine Init();
    engine::Routine CoProgress();
    static void LoadUserStatus();
    static void LoadGameSettings();
    bool isMoving_ = false;
};

} // namespace shell
