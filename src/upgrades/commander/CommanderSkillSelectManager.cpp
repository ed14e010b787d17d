/*
 * Fits commander skills into slots and keeps the box lights, the slot icons and the saved record
 * in step. Start builds one item per box and one SkillSlot per slot from the skill rows and the
 * saved IDs. A tap then runs from OnSelectSkillSlot, which lights a slot, through OnSelectSkillBox
 * to SetSkillSlot, which writes the ID and saves. Box lights are toggled rather than set, so
 * InvokeLight has to run once when a slot first lights and once when it goes out.
 * seletedSkillIDArray is the working copy of the slots, and SaveSlots writes it back to the
 * commander record.
 */
#include "upgrades/commander/CommanderSkillSelectManager.h"

#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/input/Input.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "save/Commander.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/commander/CommanderSkillSelectItem.h"

#include <algorithm>

namespace upgrades {

using data::GlobalState;
using data::SkillTypeEnumData;

namespace {

// Dereferences the current save slot and its commander with no test, so a save must be loaded
// before this tab starts.
save::Commander& Cmd() {
    return *GlobalState::savedSlot->Commander();
}

// Gives null when the root, the child at the path or the component is absent, so callers test one
// pointer instead of three steps.
template <class T> T* At(engine::Object* root, const char* path) {
    if (!root) return nullptr;
    engine::Object* o = root->Find(path);
    return o ? o->Get<T>() : nullptr;
}

// A guided tutorial phase drives this tab itself; taps are not read while one runs.
bool TutorialPhaseRuns() {
    // The type is looked up by name, so this code needs no tutorial header; if the type is not
    // registered, no phase can be running.
    const engine::TypeInfo* type = engine::FindType("Tutorial2Manager");
    if (!type || !GlobalState::savedSlotInfoList) return false;
    auto* info = GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId);
    // A saved phase alone is not enough: a tutorial component that is not a template must also
    // exist in the world.
    if (!info || info->GetCurrentPhase() == data::PhaseTypeEnumData::None) return false;
    for (auto* c : engine::World::Get().FindComponents<engine::Component>(true))
        if (c->type().IsA(*type) && !c->object().IsTemplate()) return true;
    return false;
}

} // namespace

// Flips `selected` on every call, but a box whose ID is in the saved slots stays lit either way.
// With saved slots {3}, two calls leave box 3 lit throughout, while box 4 lights and goes dark
// again. The flag flips for equipped boxes too, so all boxes stay in the same phase.
void CommanderSkillSelectItem::OnLight() {
    selected = !selected;
    hasSkill = false;
    const auto& ids = GlobalState::savedSlot->Commander()->SkillSlots();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        hasSkill = true;
        if (boxOn) boxOn->SetActive(true);
    } else if (boxOn) {
        boxOn->SetActive(selected);
    }
}

// Every registered box receives the removed ID and only the one that carries it goes dark.
void CommanderSkillSelectItem::OffLight(int skillId) {
    if (skillId != id) return;
    hasSkill = false;
    if (boxOn) boxOn->SetActive(false);
}

void CommanderSkillSelectManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void CommanderSkillSelectManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void CommanderSkillSelectManager::Start() {
    if (!data::HasRows(GlobalState::unitCommanderSkillDatas))
        common::VexilUtil::DebugLogError("전역 데이터 커멘더스킬데이터가 없습니다.");
    // Both lists begin with a callback that does nothing, and boxes without a skill add none, so a
    // position in these lists is not a box index.
    SkillBoxLightAction = {[] {}};
    SkillBoxOnlyIDOffLightAction = {[](int) {}};
    auto& cmd = Cmd();
    // A record without a slot list gets an empty one; the copy taken next is what the tab edits
    // until SaveSlots.
    if (!cmd.skillSlots) cmd.skillSlots = std::vector<int>{};
    seletedSkillIDArray = *cmd.skillSlots;

    skillDataDic.clear();
    if (GlobalState::unitCommanderSkillDatas)
        for (const auto& row : *GlobalState::unitCommanderSkillDatas) {
            // Each box finds its skill by kind alone, so a second row of the same kind would make
            // that choice ambiguous and stops the start.
            if (skillDataDic.count(row.SkillType)) throw engine::Error("two skills of one kind");
            skillDataDic[row.SkillType] = row.ID;
        }

    for (size_t k = 0; k < boxes.size(); ++k) {
        engine::Object* box = boxes[k].Get();
        if (!box) continue;
        auto& item = box->Add<CommanderSkillSelectItem>();
        // The kind follows from the position: box 0 gets kind 1, box 1 kind 2. Reordering `boxes`
        // therefore changes which skill each one shows.
        item.skillType = static_cast<SkillTypeEnumData>(k + 1);
        commanderSkillItemDic[item.skillType] = &item;
        item.boxOn = box->Find("On");
        if (item.boxOn) item.boxOn->SetActive(false);
        auto row = skillDataDic.find(item.skillType);
        // A box whose kind has no row keeps ID -1 and gets no light callbacks; SetSkillLv skips it
        // because of that ID.
        if (row == skillDataDic.end()) {
            common::VexilUtil::DebugLog(data::EnumName(item.skillType));
            continue;
        }
        const auto& skill =
            data::RowAt(GlobalState::unitCommanderSkillDatas, row->second, "UnitCommanderSkill");
        if (auto* label = At<engine::ui::Text>(box, "Text"))
            label->SetText(text::Type(skill.NameID) + "\n" + text::Desc(skill.SummaryDescriptionID));
        item.id = skill.ID;
        if (item.boxOn)
            item.boxOn->SetActive(std::find(seletedSkillIDArray.begin(), seletedSkillIDArray.end(),
                                            item.id) != seletedSkillIDArray.end());
        item.manaText = At<engine::ui::Text>(box, "ManaText");
        item.tacticsSlider = At<engine::ui::Slider>(box, "GageBox/Slider-skill");
        item.skillSlider = At<engine::ui::Slider>(box, "GageBox/Slider-tactics");
        // A box without gauges starts at 0 mana; SetSkillLv replaces that only for kinds 1 and 2,
        // and only when the commander has info for the skill.
        if (!item.tacticsSlider && !item.skillSlider && item.manaText) item.manaText->SetText("0");
        // The callbacks hold a Ref and test it at each call, rather than keeping a plain pointer
        // to the item.
        engine::Ref<CommanderSkillSelectItem> ref(&item);
        SkillBoxLightAction.push_back([ref] {
            if (ref) ref->OnLight();
        });
        SkillBoxOnlyIDOffLightAction.push_back([ref](int id) {
            if (ref) ref->OffLight(id);
        });
    }
    SetSkillLv();

    skillSlots.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        SkillSlot s;
        engine::Object* root = slots[i].Get();
        if (root) {
            s.slotOn = root->Find("SlotOn");
            s.icon = root->Find("Skill-Icon");
            s.xBtn = root->Find("xBtn");
        }
        if (s.slotOn) s.slotOn->SetActive(false);
        // A slot is pushed even when its root is missing, so indices in skillSlots and `slots`
        // stay equal.
        skillSlots.push_back(s);
        // The saved list may be shorter than the slots, and -1 marks an empty slot; both cases
        // leave the kind at None.
        if (i < seletedSkillIDArray.size() && seletedSkillIDArray[i] != -1)
            skillSlots[i].type = data::RowAt(GlobalState::unitCommanderSkillDatas, seletedSkillIDArray[i],
                                             "UnitCommanderSkill")
                                     .SkillType;
        auto row = skillDataDic.find(skillSlots[i].type);
        if (row != skillDataDic.end() && skillSlots[i].type != SkillTypeEnumData::None)
            ShowSlotIcon(static_cast<int>(i), row->second);
        else {
            text::Show(skillSlots[i].icon, false);
            text::Show(skillSlots[i].xBtn, false);
        }
    }
    // Pads with -1 so that every slot index is also valid in the ID array: two saved IDs and four
    // slots give {a, b, -1, -1}. A longer list is not cut.
    if (seletedSkillIDArray.size() < skillSlots.size()) seletedSkillIDArray.resize(skillSlots.size(), -1);
}

void CommanderSkillSelectManager::ShowSlotIcon(int slot, int skillRow) {
    const auto& skill = data::RowAt(GlobalState::unitCommanderSkillDatas, skillRow, "UnitCommanderSkill");
    auto& s = skillSlots[static_cast<size_t>(slot)];
    if (s.icon) {
        if (auto* img = s.icon->Get<engine::ui::Image>()) img->SetSprite("common/" + skill.ImgName);
        if (auto* on = At<engine::ui::Image>(s.icon.Get(), "On"))
            on->SetSprite("common/" + skill.ImgName + "_On");
        s.icon->SetActive(true);
    }
    text::Show(s.xBtn, true);
}

// Kinds 1 and 2 show only mana; other kinds need at least one gauge to be refreshed at all. Boxes
// without an ID or without saved info keep what they show.
void CommanderSkillSelectManager::SetSkillLv() {
    for (auto& [kind, ref] : commanderSkillItemDic) {
        if (!ref) continue;
        CommanderSkillSelectItem& item = *ref;
        const int k = static_cast<int>(kind);
        const bool gauges = item.tacticsSlider || item.skillSlider;
        if (k != 1 && k != 2 && !gauges) continue;
        if (item.id < 0 || !Cmd().skillInfo.ContainsKey(item.id)) continue;
        const auto& info = Cmd().skillInfo[item.id];
        if (item.manaText) item.manaText->SetText(std::to_string(info.GetMana()));
        if (k == 1 || k == 2) continue;
        if (item.tacticsSlider) {
            // Both the level and its maximum are raised by one, so level 0 of 4 is drawn as 1 of 5
            // and the lowest level still fills part of the bar.
            item.tacticsSlider->max = static_cast<float>(info.trainMaxLv + 1);
            item.tacticsSlider->SetValue(static_cast<float>(info.trainLv + 1), false);
        }
        if (item.skillSlider) {
            item.skillSlider->max = static_cast<float>(info.attackMaxLv + 1);
            item.skillSlider->SetValue(static_cast<float>(info.attackLv + 1), false);
        }
    }
}

// A press anywhere but on a skill box puts out the lit slot; the box's own button does the rest.
void CommanderSkillSelectManager::Update() {
    auto down = engine::Input::PointerDownThisFrame();
    if (!down || TutorialPhaseRuns()) return;
    // Walks up from the object that was hit, so a press on a label or icon inside a box counts as
    // a press on the box. A press that hits nothing falls through to the outside case.
    for (auto* hit = engine::ui::EventSystem::HitTest(*down); hit; hit = hit->Parent())
        for (auto& box : boxes)
            if (box.Get() == hit) return;
    OnPressOutsideBoxes();
}

void CommanderSkillSelectManager::OnPressOutsideBoxes() {
    for (auto& slot : skillSlots)
        if (slot.slotOn && slot.slotOn->ActiveSelf()) {
            slot.slotOn->SetActive(false);
            InvokeLight();
            return;
        }
}

void CommanderSkillSelectManager::InvokeLight() {
    for (auto& f : SkillBoxLightAction)
        f();
}

// Lights the chosen slot and puts out the others. With four slots the same index is accepted
// again, so a slot put out by an outside press, which keeps the index, can be relit.
void CommanderSkillSelectManager::OnSelectSkillSlot(int index) {
    if (skillSlots.size() != 4 && index == selectedSlotIndex) return;
    selectedSlotIndex = index;
    bool anyLit = false;
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        // Each slot's old state is read before it is changed. Going from lit slot 0 to slot 2
        // finds one lit and skips InvokeLight, which would otherwise toggle the boxes dark.
        if (skillSlots[i].slotOn && skillSlots[i].slotOn->ActiveSelf()) anyLit = true;
        text::Show(skillSlots[i].slotOn, static_cast<int>(i) == index);
    }
    if (!anyLit) InvokeLight();
}

void CommanderSkillSelectManager::OnSelectSkillBox(CommanderSkillSelectItem* item) {
    if (!item) return;
    // Tests the lights and not selectedSlotIndex, because the index survives an outside press
    // while the slot is already out.
    const bool anyLit = std::any_of(skillSlots.begin(), skillSlots.end(),
                                    [](const SkillSlot& s) { return s.slotOn && s.slotOn->ActiveSelf(); });
    if (anyLit)
        SetSkillSlot(item->skillType);
    else
        text::ShortMessage(common::Message::ChooseSkillSlot);
}

void CommanderSkillSelectManager::OnTapSkillBox(int boxIndex) {
    // The tutorial chooses its boxes through OnSelectSkillBox; a finger's tap waits until it ends.
    if (TutorialPhaseRuns()) return;
    if (boxIndex < 0 || boxIndex >= static_cast<int>(boxes.size()) || !boxes[boxIndex]) return;
    OnSelectSkillBox(boxes[boxIndex]->Get<CommanderSkillSelectItem>());
}

void CommanderSkillSelectManager::SaveSlots() {
    Cmd().skillSlots = seletedSkillIDArray;
    save::Commander::SaveData();
}

// Puts a skill in the chosen slot and takes it out of the slot that held it. With IDs {5, -1, 7,
// -1} and slot 1 chosen, skill 5 gives {-1, 5, 7, -1}. A different skill already in the chosen
// slot is overwritten.
void CommanderSkillSelectManager::SetSkillSlot(SkillTypeEnumData kind) {
    selectedSkillType = kind;
    if (selectedSlotIndex < 0) return;
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        if (skillSlots[i].type != kind) continue;
        seletedSkillIDArray[i] = -1;
        skillSlots[i].type = SkillTypeEnumData::None;
        text::Show(skillSlots[i].icon, false);
        text::Show(skillSlots[i].xBtn, false);
        break;
    }
    auto row = skillDataDic.find(kind);
    if (row == skillDataDic.end()) return;
    skillSlots[static_cast<size_t>(selectedSlotIndex)].type = kind;
    seletedSkillIDArray[static_cast<size_t>(selectedSlotIndex)] = row->second;
    ShowSlotIcon(selectedSlotIndex, row->second);
    // Saving comes before InvokeLight because OnLight reads the equipped IDs from the commander
    // record. ResetSkillSelected sets the index to -1, so it has to follow the last use of that
    // index.
    SaveSlots();
    ResetSkillSelected();
    InvokeLight();
    shell::AudioManager::Play(data::SFXKeyEnumData::CommanderSkillEquip);
}

void CommanderSkillSelectManager::ResetSkillSelected() {
    selectedSkillType = SkillTypeEnumData::None;
    selectedSlotIndex = -1;
    for (auto& s : skillSlots)
        text::Show(s.slotOn, false);
}

void CommanderSkillSelectManager::OnRemoveSelectedSkillSlot(int index) {
    if (index < 0 || index >= static_cast<int>(skillSlots.size())) return;
    text::Show(skillSlots[index].icon, false);
    text::Show(skillSlots[index].xBtn, false);
    ResetSkillSelected();
    // The removed slot's xBtn was hidden above, so it no longer counts here; the message appears
    // when no other slot holds a skill.
    const bool anyLeft = std::any_of(skillSlots.begin(), skillSlots.end(),
                                     [](const SkillSlot& s) { return s.xBtn && s.xBtn->ActiveSelf(); });
    if (!anyLeft) text::ShortMessage(common::Message::NoSkillFitted);
    // The ID must be sent before the next step overwrites it with -1. For a slot that is already
    // empty, -1 is sent and no registered box matches.
    for (auto& f : SkillBoxOnlyIDOffLightAction)
        f(seletedSkillIDArray[index]);
    seletedSkillIDArray[index] = -1;
    SaveSlots();
}

} // namespace upgrades
