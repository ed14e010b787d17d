#pragma once
/// TutorialGiftBoxManager: the gift box on a reward step. A tap opens it: money gifts count up on
/// the box (and on the battle's airborne counter or the ruby bar), item gifts open their item
/// list. It only promises the gift to the tutorial, which pays it at a fixed later point; closing
/// the box finishes the step.

#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace tutorial {

class TutorialGiftListManager;

class TutorialGiftBoxManager : public engine::Component {
public:
    struct TextUi {
        engine::Ref<engine::ui::Text> title, mainMsg, subMsg, tapTxt, cnt;
    };

    static void Describe(engine::Type<TutorialGiftBoxManager>& type);

    int id = -1;
    TextUi textUi;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> giftPopup, closeBox;
    int divideCnt = 20;
    data::RewardsTutorialData data;
    bool isCompletion = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBoxTap();
    void SetCnt();
    void SetBattleAdCoinCnt();
    void OnTapEnd();
    void OnExit();
    void OnSoundPlay(int key);

    /// The count-up's shown values for a gift: `divideCnt` even steps, then the exact amount.
    static std::vector<int> CountUpSteps(int value, int divideCnt);

private:
    void OnGetReward();
    void SetBattlRubyCnt();
    void SetText();
    engine::Routine CoSetIncreasing(engine::ui::Text* label, int from, bool showClose);
    bool hasRow_ = false;
};

} // namespace tutorial
