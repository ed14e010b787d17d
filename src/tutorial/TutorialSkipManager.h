#pragma once
/// TutorialSkipManager: the offer to skip the tutorial, shown to players who finished it once. A
/// skip gives the tutorial's gifts at once (gold and ad coins replace what the slot had; no
/// rubies), records every phase and reloads the lobby; playing on just closes the offer.

#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace tutorial {

class Tutorial2Manager;
class TutorialGiftListManager;

class TutorialSkipManager : public engine::Component {
public:
    struct RewardInfo {
        engine::Ref<engine::ui::Text> rewardName, rewardQty, rewardQty2;
    };
    struct RewardBox {
        data::TutorialRewardTypeEnumData type = data::TutorialRewardTypeEnumData::Gold;
        int rewardTutId = 0;
        engine::Ref<engine::Object> on, off;
    };

    static void Describe(engine::Type<TutorialSkipManager>& type);

    engine::Ref<Tutorial2Manager> tutorial2Mg;
    engine::Ref<TutorialGiftListManager> tutorialGiftListMg;
    engine::Ref<engine::Object> skipObj, rewardObj;
    engine::Ref<engine::ui::Slider> progress;
    std::vector<RewardInfo> rewardInfos;
    std::vector<RewardBox> rewardBoxes;
    bool canReward = false;
    int itemZoneCnt = 0;
    bool isSkiping = false;

    void Awake() override;
    void OnEnable() override;

    void OnSkip();
    void OnModalClose();
    void InitProgressValue(int max);
    void RewardBoxOn(int index);

private:
    void SetTexts();
    engine::Routine CoSkip();
};

} // namespace tutorial
