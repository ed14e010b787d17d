#pragma once
/// RewardDailyCheckerManager: the small banner that drops in over whatever screen is open when a
/// daily mission has just been completed. Showing it again restarts its clip, which also plays
/// its fanfare.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace economy {

class RewardDailyCheckerManager : public engine::Component {
public:
    static void Describe(engine::Type<RewardDailyCheckerManager>& type) {
        type.Field("messageTxtId", &RewardDailyCheckerManager::messageTxtId);
        type.Child("txt", &RewardDailyCheckerManager::txt, "base/txt");
        type.Operation("OnShow", &RewardDailyCheckerManager::OnShow);
        type.Operation("OnHide", &RewardDailyCheckerManager::OnHide);
        type.Operation("OnPlaySound", &RewardDailyCheckerManager::OnPlaySound);
    }

    int messageTxtId = 349;
    engine::Ref<engine::ui::Text> txt;

    void OnShowCompletedUI(int clearedMissionCnt);
    void OnShow();
    void OnHide();
    void OnPlaySound();
};

} // namespace economy
