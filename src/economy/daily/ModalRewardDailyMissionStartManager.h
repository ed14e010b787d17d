#pragma once
/// ModalRewardDailyMissionStartManager: the panel that asks the player to start a day of
/// missions: for a slot that never started, or once the last day has run out. Starting turns
/// the hourglass and, once it has run, opens a fresh day at the network's time.

#include "common/DateTime.h"
#include "shell/audio/SandGlassStartManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace economy::daily {

class ModalRewardDailyManager;

class ModalRewardDailyMissionStartManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalRewardDailyMissionStartManager>& type) {
        type.Field("questionTxtId", &ModalRewardDailyMissionStartManager::questionTxtId);
        type.Child("goTimeout", &ModalRewardDailyMissionStartManager::goTimeout,
                   "panel/frame/body/01_TimeOut");
        type.Child("goReady", &ModalRewardDailyMissionStartManager::goReady, "panel/frame/body/02_Ready");
        type.Child("goStart", &ModalRewardDailyMissionStartManager::goStart, "panel/frame/body/03_Start");
        type.Child("txtTimeout", &ModalRewardDailyMissionStartManager::txtTimeout,
                   "panel/frame/body/01_TimeOut/txtInforMs");
        type.Child("txtReady", &ModalRewardDailyMissionStartManager::txtReady,
                   "panel/frame/body/02_Ready/txtInforMs");
        type.Child("txtStart", &ModalRewardDailyMissionStartManager::txtStart,
                   "panel/frame/body/03_Start/txtInforMs");
        type.Child("sgsMgr", &ModalRewardDailyMissionStartManager::sgsMgr,
                   "panel/frame/body/03_Start/sandGlassStart");
        type.Child("buttons", &ModalRewardDailyMissionStartManager::buttons, "panel/frame/body/buttons");
        type.Operation("OnMissionRefresh", &ModalRewardDailyMissionStartManager::OnMissionRefresh);
        type.Operation("OnLater", &ModalRewardDailyMissionStartManager::OnLater);
        type.Operation("OnClose", &ModalRewardDailyMissionStartManager::OnClose);
    }

    int questionTxtId = 123;
    engine::Ref<engine::Object> goTimeout, goReady, goStart, buttons;
    engine::Ref<engine::ui::Text> txtTimeout, txtReady, txtStart;
    engine::Ref<shell::SandGlassStartManager> sgsMgr;
    engine::Ref<ModalRewardDailyManager> rdMgr;

    void OnActive(bool isFirstStart, common::DateTime now);
    void OnMissionRefresh();
    void OnLater();
    void OnClose();

private:
    void SetInforMsText(common::DateTime now);
    void Hide();
};

} // namespace economy::daily
