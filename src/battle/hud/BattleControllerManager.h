#pragma once
/// BattleControllerManager: the battle HUD. It shows what lives elsewhere (food, mana, anger, HP,
/// the clock) and takes the player's direct commands: the move buttons, the skill buttons and the
/// anger button. The population count is the one value it keeps itself.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace battle {

class BattleItemSlotManager;
class CommanderSkillControllerManager;

class BattleControllerManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleControllerManager>& type);
    static inline engine::Ref<BattleControllerManager> instance;

    std::array<bool, 4> isPointerDownArray{};
    int selectedIndex = -1;
    int moveXLeft = 0;
    int moveXRight = 0;
    bool isArrowGo = false;
    bool isBGLoaded = false;
    int totalCnt = 0;
    float totalCommHP = 0, currCommHP = 0, totalEnemyHP = 0, currEnemyHP = 0;
    float arrowHalfGageWidth = 150;
    std::string battleNormalTxtColor = "F8B62D";
    std::string battleWarningTxtColor = "B75523";
    float foodMax = 1, manaMax = 1;
    bool isSandBoxMode = false;

    engine::Ref<engine::ui::Text> txtCurrentFP, txtMaxFP, txtCurrentMP, txtMaxMP, angerLv, battleTime,
        txtCntCurr, txtCntMax;
    engine::Ref<engine::ui::Image> fpGage, mpGage, angerGage, commGage, enemyGage;
    engine::Ref<engine::Object> arrow, arrowGo, items;
    /// The headcount's lit box and the alerts' animators, found by name under the HUD.
    engine::Ref<engine::Object> peopleOn;
    engine::Ref<engine::Object> useFood, useMana;
    engine::Ref<engine::Object> lockLv2, lockLv3;
    engine::Ref<engine::Animator> animAlertMana, animAlertPopul, angerAnim;
    /// The field's background, the scene object tagged "BattleBG".
    engine::Ref<engine::Object> battleBG;
    /// The skill buttons in the order of the children of "SkillSlotBox".
    std::vector<engine::Ref<CommanderSkillControllerManager>> skillSlot;

    /// One drop object: its root, its frame and the item's icon.
    struct RewardItem {
        engine::Ref<engine::Object> itemSlotRoot, itemSlot, item;
    };
    std::vector<RewardItem> itemSlotPool;

    void Awake() override;
    void Start() override;

    void SetCurrentFP(int fp);
    void SetCurrentMP(int mp);
    void BlinkFPGage();
    void BlinkMPGage();
    void OnDisplayManaWarning();
    int SetCurrentAnger(int anger, int lv, int angerMax);
    /// The same from one text, "anger level maximum", as the battle sends it.
    void ShowAnger(const std::string& values);
    void SetBattleTimeUI(float seconds);
    void SetCommHPGage(float gage, bool isInit);
    void SetEnemyHPGage(float gage, bool isInit, bool isCinematic);
    void SetArrowPosInHPGage(float bgBoundLeft, float bgBoundRight);
    bool SetPeopleCnt(int cnt);
    void ShowArrowGo();
    void HideArrowGo();
    void SetMoveBtnLeft(bool isDown);
    void SetMoveBtnRight(bool isDown);
    void OnCallAngerSkill();
    /// The reward slots that hold an item.
    int RewardItemCount() const;
    /// The reward bar's slots, left to right.
    std::vector<BattleItemSlotManager*> ItemList() const;
    /// Draws a reward item from the stage's table; -1 when the table is empty.
    int SetItem();
    /// Shows a won item rising from `startPos` on a free drop object, then puts it in the bar.
    void DropItem(engine::Vec3 startPos, int itemId, float playTime);
    /// Puts an item into the first empty reward slot; lost when every slot is full.
    void SetBattleItemSlot(int itemId);
    /// Adds one of a won item to the slot's inventory (the write skipped when asked); the
    /// inventory's answer: the gold a full stack sold the surplus for, or -1.
    static int SaveRewardItem(int itemId, bool isSkipSaveStorage);

    /// Puts the stage's background on the field and places the marker within it.
    void LoadFieldBackground();
    /// Shows each equipped skill's face on its button.
    void SetSkillBtn();

private:
    bool MoveAllowed() const;
    engine::Routine DropItemAnim(RewardItem drop, int itemId, float playTime);
    engine::Routine SetAngerSkillLock();
    engine::Routine CoPeopleCntFlashing();
    engine::Routine CoSpendBlink(engine::Object* mark);
    engine::RoutineHandle endPeopleCntFlashing, coFPSpend, coMPSpend;
};

} // namespace battle
