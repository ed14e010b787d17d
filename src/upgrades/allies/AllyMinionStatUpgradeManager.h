#pragma once
/// AllyMinionStatUpgradeManager: one unit panel of the ally screen. It shows the unit's level, HP
/// and attack sides with their next step and price, raises a side for gold and one item, unlocks
/// the unit once its conditions are met, and makes it the unit its slot deploys.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace upgrades {

class UpgradeItemSlot;
class ModalAllyMinionInfoManager;

class AllyMinionStatUpgradeManager : public engine::Component {
public:
    enum class UpgradeType { HP = 0, ATT = 1 };

    /// One side (HP or attack) of the panel.
    struct UpgradeProps {
        // The longer labels (HEAL, STUN, KNOC) are a little smaller, but never under the 18 px a
        // text needs to be read on a phone.
        int labelSizeNormal = 20, labelSizeSmall = 18;
        engine::Ref<engine::Animator> animInfoBar;
        engine::Ref<engine::ui::Text> statLabel, currentLv, currStat, nextStat, maxStat, upgradeGold;
        engine::Ref<UpgradeItemSlot> upgradeItem;
        engine::Ref<engine::Object> upgradeMaxImg, btnItemSlot, nonMaxLvStats, maxLvStats;
        engine::Ref<engine::ui::Slider> lvStatus;
    };
    struct ActiveStatus {
        engine::Ref<engine::ui::Image> img;
        engine::Ref<engine::Object> locked, unlocked;
    };

    static void Describe(engine::Type<AllyMinionStatUpgradeManager>& type);

    engine::Ref<ModalAllyMinionInfoManager> modalAllyMinionInfo;
    int slotIdx = 0, panelIdx = 0;
    engine::Ref<engine::Object> baseOn, chkSelected, borderActive;
    engine::Ref<engine::ui::Image> imgGrade, imgUnit;
    engine::Ref<engine::ui::Text> txtName, txtUnitDesc;
    engine::Ref<engine::Animator> animLvUp, animUnitLv;
    engine::Ref<engine::ui::Image> mainImg, subImg, debuffImg;
    engine::Ref<engine::ui::Text> mainTxt, subTxt, debuffTxt;
    engine::Ref<engine::ui::Text> lv;
    engine::Ref<engine::Object> bgSame, bgLeft, bgRight;
    engine::Ref<engine::ui::Slider> sliderLv;
    UpgradeProps hp, att;
    engine::Ref<engine::Object> attCaption, healCaption;
    engine::Ref<engine::Object> lockRoot;
    ActiveStatus medalStatus, unitStatus;
    engine::Ref<engine::ui::Text> needMedal, needUnitName, needUnitLv, needGold;
    engine::Ref<engine::ui::Image> needUnitImg;
    bool isActiveStatusMedal = false, isActiveStatusUnit = false;

    int AllyMinionID() const { return allyMinionID_; }
    void SetAllyMinionID(int id);
    int UpgradeHpItemId() const { return upgradeHpItemId_; }
    int UpgradeAttItemId() const { return upgradeAttItemId_; }
    void SetUpgradeHpItemId(int id);
    void SetUpgradeAttItemId(int id);

    void Awake() override;

    void OnUpgradeHp() { Upgrade(UpgradeType::HP); }
    void OnUpgradeAtt() { Upgrade(UpgradeType::ATT); }
    void OnActivate();
    void OnTouchMixBtn(bool isHp);
    void OnSelect();
    void OnOpenDetailModal();
    void ValidateUnitUnlock();
    void ToggleLockObj(int allyMinionID);
    void SetUnitTotalLvSlider(int minionLv, int attackLv, int attMaxLv, int hpLv, int hpMaxLv);
    void LvUpAnimPlay(UpgradeType type);
    void LvUpSFXPlay(UpgradeType type);
    void SetIsActiveStatusMedal(bool met);
    void SetIsActiveStatusUnit(bool met);

private:
    void Upgrade(UpgradeType type);
    void SetStatus(ActiveStatus& status, bool met);
    int allyMinionID_ = 0, upgradeHpItemId_ = -1, upgradeAttItemId_ = -1;
};

} // namespace upgrades
