#pragma once
/// ModalCommSkillUpgradeManager: the skill forge. One attempt raises a skill's attack or training
/// level by one for gold and two items; from level 2 on it may fail, and gifts placed first move
/// the chance to that of a lower level. The chances are the forge's own printed labels.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "data/Rows.h"

#include <optional>
#include <vector>

namespace upgrades {

class StatRow;
class UpgradeItemSlot;

class ModalCommSkillUpgradeManager : public engine::Component {
public:
    enum class UpgradeResultEnum { STANDBY = 0, SUCCESS = 1, FAIL = 2 };

    struct TechObjects {
        engine::Ref<engine::Object> root, modalRoot;
        engine::Ref<engine::Animator> engineerAnim;
        engine::Ref<engine::ui::Text> modalTitle, modalArticle, modalBtnTxt;
    };

    static void Describe(engine::Type<ModalCommSkillUpgradeManager>& type);

    static inline engine::Ref<ModalCommSkillUpgradeManager> instance;
    static inline int skillID = -1;
    static inline bool isTrain = false;
    static inline int itemId = -1, item1Id = -1, item2Id = -1;

    engine::Ref<StatRow> statRow1, statRow2;
    engine::Ref<engine::ui::Slider> sliderSkillLvStatus;
    engine::Ref<engine::ui::Text> txtSkillLvStatus, txtUpgradeGold, txtUpgradeBtn, txtTitle, txtChanceCaption;
    engine::Ref<UpgradeItemSlot> itemSlot1, itemSlot2;
    engine::Ref<engine::Object> standbyRoot, successRoot, failRoot;
    TechObjects standby, success, fail;
    TechObjects* represent = nullptr;
    int maxLv = 0;
    engine::Ref<engine::Object> inforBox, giftArea, goGift;
    engine::Ref<engine::ui::Text> percentTxt, txtGiftCnt;
    engine::Ref<engine::ui::Image> giftIcon;
    int currGiftCnt = 0, paidGiftCnt = 0;
    std::vector<engine::Ref<engine::Object>> giftItemAreas;
    std::vector<engine::Ref<engine::ui::Text>> probabilityTexts;
    std::optional<data::UnitCommanderStat_Skill_AttackData> attackSkillLvData;
    std::optional<data::UnitCommanderStat_Skill_TrainData> trainSkillLvData;

    void SetUpgradeResult(UpgradeResultEnum value);
    void SetSkillLv(int value);
    void SetIdxPercentYellow(int value);
    int LabelCount() const { return static_cast<int>(probabilityTexts.size()); }

    static void OnOpenModal(int skillID, bool isTrain);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenModal(int skillID);
    void OnSkillUpgrade();
    /// Attempts with a given roll (0..99); the forge button draws it.
    void TryUpgrade(int roll);
    void OnChangeGiftCnt(std::string inOrOut);
    void OnTouchMixBtn(int slotIdx);
    void OnCloseSubModal();
    void OnCloseModal();
    void SetItemInfo();
    void ApplyGiftCnt();

private:
    void SetSkillLvData(int skill, int lv);
    void SetStat();
    void ToggleForgeArrangement();
    void ResetLabel(int index);
    int GiftItemId() const;
    int HeldGifts() const;
    UpgradeResultEnum upgradeResult_ = UpgradeResultEnum::STANDBY;
    int skillLv_ = 0;
    int idxPercentYellow_ = 0;
    bool started_ = false;
};

} // namespace upgrades
