#pragma once
/// RewardAttendanceSelectSlotManager: the reward box of the attendance calendar. It shows today's
/// reward (drawing the items of a random day once, for the whole day) and lets the player choose
/// the save slot that takes it; a slot still in training cannot.

#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace economy::attendance {

class RewardAttendanceSelectSlotManager : public engine::Component {
public:
    static constexpr int kSlotBoxes = 5;
    static constexpr int kRewardCells = 3;

    static void Describe(engine::Type<RewardAttendanceSelectSlotManager>& type) {
        type.Child("anim", &RewardAttendanceSelectSlotManager::anim, ".");
        type.Child("slotPart", &RewardAttendanceSelectSlotManager::slotPart, "frame/body/slotPart");
        type.Child("rewardPart", &RewardAttendanceSelectSlotManager::rewardPart, "frame/body/rewardPart");
        type.Operation("OnSelectSlot", &RewardAttendanceSelectSlotManager::OnSelectSlot);
        type.Operation("SelectHereSlot", &RewardAttendanceSelectSlotManager::SelectHereSlot);
        type.Operation("LightSelectSlot", &RewardAttendanceSelectSlotManager::LightSelectSlot);
        type.Operation("OnGet", &RewardAttendanceSelectSlotManager::OnGet);
        type.Operation("OnLater", &RewardAttendanceSelectSlotManager::OnLater);
        type.Operation("OnClose", &RewardAttendanceSelectSlotManager::OnClose);
    }

    struct SlotBox {
        std::string memo;
        engine::Ref<engine::Object> obj, btnOn, iconOn, tutIconOn, slotLight;
        engine::Ref<engine::ui::Text> txtDate, txtStage;
        engine::Ref<engine::Object> here, hereNot, tutorialing;
        engine::Ref<engine::ui::Text> weAreTxt, hereTxt, txtNormal, txtHard, topTxt, bottomTxt;
    };
    struct RewardCell {
        engine::Ref<engine::Object> obj, light;
        engine::Ref<engine::ui::Image> img;
        engine::Ref<engine::ui::Text> count;
    };

    int selectedIndex = 0;
    int hereSlotIndex = 0;
    bool isOpened = false;
    int rewardIndex = 0;
    data::RewardsAttendanceData data;
    std::string tutorialIndexes;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> slotPart, rewardPart, root;
    std::vector<SlotBox> slotBoxes;
    std::vector<RewardCell> cells;
    engine::Ref<engine::ui::Text> title, description, btnTitle, btnGet, btnLater;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Init();
    void SetSaveSlotData(int position);
    void SetItemsInfo();
    void SetItemSlot(int idx, int itemId);
    /// Draws one item for a random day: a commander or ally-unit recipe of the day's level.
    int GetRandomItem() const;
    void OnSelectSlot(int index);
    void SelectHereSlot() { OnSelectSlot(hereSlotIndex); }
    void LightSelectSlot();
    void OnGet();
    void OnLater();
    void OnClose();

private:
    void SetRewardSuccess();
};

} // namespace economy::attendance
