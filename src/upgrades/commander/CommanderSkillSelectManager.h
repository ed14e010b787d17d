#pragma once
/// CommanderSkillSelectManager: the skill-select tab. The player lights one of the commander's
/// skill slots and then touches a skill box to put that skill there; a skill already in another
/// slot moves. The slots are saved in the commander record at each change.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include "data/Enums.h"

#include <functional>
#include <map>
#include <vector>

namespace upgrades {

class CommanderSkillSelectItem;

class CommanderSkillSelectManager : public engine::Component {
public:
    struct SkillSlot {
        engine::Ref<engine::Object> slotOn, icon, xBtn;
        data::SkillTypeEnumData type = data::SkillTypeEnumData::None;
    };

    static void Describe(engine::Type<CommanderSkillSelectManager>& type) {
        type.Field("boxes", &CommanderSkillSelectManager::boxes);
        type.Field("slots", &CommanderSkillSelectManager::slots);
        type.Operation("OnSelectSkillSlot", &CommanderSkillSelectManager::OnSelectSkillSlot);
        type.Operation("OnRemoveSelectedSkillSlot", &CommanderSkillSelectManager::OnRemoveSelectedSkillSlot);
        type.Operation("SetSkillLv", &CommanderSkillSelectManager::SetSkillLv);
        type.Operation("ResetSkillSelected", &CommanderSkillSelectManager::ResetSkillSelected);
        type.Operation("OnTapSkillBox", &CommanderSkillSelectManager::OnTapSkillBox);
    }

    static inline engine::Ref<CommanderSkillSelectManager> instance;

    /// The skill boxes in box order (box k shows skill kind k + 1) and the slots in slot order.
    std::vector<engine::Ref<engine::Object>> boxes, slots;

    std::vector<std::function<void()>> SkillBoxLightAction;
    std::vector<std::function<void(int)>> SkillBoxOnlyIDOffLightAction;
    std::vector<int> seletedSkillIDArray;
    std::map<data::SkillTypeEnumData, int> skillDataDic; // kind -> skill row
    std::map<data::SkillTypeEnumData, engine::Ref<CommanderSkillSelectItem>> commanderSkillItemDic;
    std::vector<SkillSlot> skillSlots;
    data::SkillTypeEnumData selectedSkillType = data::SkillTypeEnumData::None;
    int selectedSlotIndex = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSelectSkillSlot(int index);
    void OnSelectSkillBox(CommanderSkillSelectItem* item);
    /// A box's own button: the box at that position of `boxes`.
    void OnTapSkillBox(int boxIndex);
    void OnRemoveSelectedSkillSlot(int index);
    void SetSkillLv();
    void SetSkillSlot(data::SkillTypeEnumData kind);
    void ResetSkillSelected();
    /// A press that lands on no skill box: the first lit slot goes out (the chosen slot index
    /// stays) and the boxes' light flips back.
    void OnPressOutsideBoxes();

private:
    void InvokeLight();
    void ShowSlotIcon(int slot, int skillRow);
    void SaveSlots();
};

} // namespace upgrades
