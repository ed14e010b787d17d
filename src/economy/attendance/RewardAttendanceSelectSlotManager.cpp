/*
 * Runs the reward box, from showing today's reward to paying it into the chosen save slot. Awake
 * collects the widgets, OnEnable loads today's row and its items, and Init, called from Start,
 * fills the slot boxes and preselects the slot being played. Selecting a slot only moves
 * selectedIndex and the highlight; OnGet makes the checks, calls PayReward and then marks the day
 * taken in the account record. That record also holds the drawn items, so the box and the payment
 * work from the same list.
 */
#include "economy/attendance/RewardAttendanceSelectSlotManager.h"

#include "common/NetWorkTime.h"
#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/attendance/AttendancePayment.h"
#include "economy/attendance/AttendanceRules.h"
#include "economy/attendance/RewardAttendanceManager.h"
#include "economy/shop/ShopText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/Network.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/lobby/QuickBtnManager.h"

#include <fmt/format.h>

#include <map>

namespace economy::attendance {

using data::GlobalState;
using Kind = data::AttendancRewardTypeEnumData;
namespace text = shop::text;

namespace {

// These ids belong to different lookups and are not interchangeable: kGetLabel and kLaterLabel go
// through text::Gui, kWarIsOverLabel through text::Label, kTrainingBottom through text::Guide, and
// kTrainingRefusal is a short-message id.
constexpr int kGetLabel = 120;
// A slot whose last cleared stage was the final one.
constexpr int kWarIsOverLabel = 155;
constexpr int kLaterLabel = 119;
// A slot still in its tutorial: the guide line under it and the refusal when it is picked.
constexpr int kTrainingBottom = 136;
constexpr int kTrainingRefusal = 64;

engine::Ref<engine::Object> ObjAt(engine::Object& from, std::string_view path) {
    return from.Find(path);
}

engine::Ref<engine::ui::Text> TextAt(engine::Object& from, std::string_view path) {
    auto* o = from.Find(path);
    return o ? o->Get<engine::ui::Text>() : nullptr;
}

// Gives a borrowed pointer into the global list, or null while there is no list, so callers test
// it first.
std::vector<save::SavedSlotInfo>* Summaries() {
    auto& info = GlobalState::savedSlotInfoList;
    if (!info) return nullptr;
    auto& slots = info->list;
    return slots ? &*slots : nullptr;
}

// Picks a row of the given level, then turns its Key into an item ID through itemInfoDic. A level
// that is absent or empty, or a key the dictionary lacks, gives -1. The random result indexes the
// vector directly, so Range has to exclude its upper bound.
template <class Row> int PickKey(const std::map<int, std::vector<Row>>& byLevel, int level) {
    auto it = byLevel.find(level);
    if (it == byLevel.end() || it->second.empty()) return -1;
    auto& row =
        it->second[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(it->second.size())))];
    auto item = GlobalState::itemInfoDic.find(row.Key);
    return item == GlobalState::itemInfoDic.end() ? -1 : item->second.ID;
}

} // namespace

void RewardAttendanceSelectSlotManager::Awake() {
    // The calendar's popup: the box sits in the calendar, which sits in the lobby's popup.
    if (auto* parent = object().Parent())
        if (auto* modal = parent->Parent()) root = modal->Parent();
    // Child order defines the slot number: box k stands for slot id k in the rest of the class, so
    // reordering the children would attach summaries and payments to the wrong boxes.
    slotBoxes.clear();
    for (int k = 0; k < slotPart->ChildCount(); ++k) {
        auto& o = slotPart->Child(k);
        SlotBox b;
        b.memo = o.Name();
        b.obj = &o;
        b.txtDate = TextAt(o, "txtDate");
        b.txtStage = TextAt(o, "txtStage");
        b.btnOn = ObjAt(o, "slotBtn/On");
        b.iconOn = ObjAt(o, "hereNot/Icon/On");
        b.tutIconOn = ObjAt(o, "tutorialing/Icon/On");
        b.slotLight = ObjAt(o, "atten_slotGet");
        b.here = ObjAt(o, "here");
        b.hereNot = ObjAt(o, "hereNot");
        b.weAreTxt = TextAt(o, "here/txtHere01");
        b.hereTxt = TextAt(o, "here/txtHere02");
        b.txtNormal = TextAt(o, "hereNot/txtNormal");
        b.txtHard = TextAt(o, "hereNot/txtHard");
        b.tutorialing = ObjAt(o, "tutorialing");
        b.topTxt = TextAt(o, "tutorialing/txtTop");
        b.bottomTxt = TextAt(o, "tutorialing/txtBottom");
        slotBoxes.push_back(std::move(b));
    }
    title = TextAt(object(), "frame/ribbon/txt");
    description = TextAt(*rewardPart, "script");
    btnTitle = TextAt(object(), "frame/body/script2");
    btnGet = TextAt(object(), "frame/body/bottom/btnOk");
    btnLater = TextAt(object(), "frame/body/bottom/btnLater");
    cells.clear();
    if (auto* holder = rewardPart->Find("items")) {
        for (int i = 0; i < holder->ChildCount(); ++i) {
            auto& o = holder->Child(i);
            RewardCell c;
            c.obj = &o;
            // The middle light has no number in its name: cells 0, 1 and 2 use
            // "itemLightHandle_0", "itemLightHandle" and "itemLightHandle_2".
            c.light = ObjAt(*rewardPart, i == 1 ? "itemLightHandle" : fmt::format("itemLightHandle_{}", i));
            if (auto* img = o.Find("itemImg")) c.img = img->Get<engine::ui::Image>();
            c.count = TextAt(o, "baseCount/count");
            cells.push_back(std::move(c));
        }
    }
}

void RewardAttendanceSelectSlotManager::OnEnable() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
    auto& atten = GlobalState::userStatus->rewardAtten;
    rewardIndex = atten.RewardIndex();
    data = data::RowAt(GlobalState::rewardsAttendanceData, rewardIndex, "RewardsAttendance");
    // Before Init has run this block is skipped, since Init fills every box itself. On later
    // openings only the playing slot's summary is reread, and the selection goes back to that
    // slot.
    if (isOpened) {
        if (auto* list = Summaries())
            for (size_t p = 0; p < list->size(); ++p)
                if ((*list)[p].slotId == hereSlotIndex) SetSaveSlotData(static_cast<int>(p));
        SelectHereSlot();
    }
    // Has to follow the assignment of data above, whose kind, item and amount it shows.
    SetItemsInfo();
}

void RewardAttendanceSelectSlotManager::Start() {
    Init();
    text::Write(title, text::Guide(103));
    text::Write(description, text::Guide(106));
    text::Write(btnTitle, text::Guide(118));
    text::Write(btnGet, text::Gui(kGetLabel));
    text::Write(btnLater, text::Gui(kLaterLabel));
}

void RewardAttendanceSelectSlotManager::Init() {
    selectedIndex = 0;
    isOpened = true;
    tutorialIndexes.clear();
    // Maps a slot id to its place in the summary list, as the list may have gaps. With slots 0 and
    // 3 saved in that order, the map is 0 to 0 and 3 to 1, and boxes 1, 2 and 4 are hidden.
    std::map<int, int> positionOf;
    if (auto* list = Summaries())
        for (size_t p = 0; p < list->size(); ++p)
            positionOf[(*list)[p].slotId] = static_cast<int>(p);
    for (int k = 0; k < static_cast<int>(slotBoxes.size()); ++k) {
        auto& b = slotBoxes[static_cast<size_t>(k)];
        auto found = positionOf.find(k);
        if (found == positionOf.end()) {
            b.obj->SetActive(false);
            continue;
        }
        auto& info = (*Summaries())[static_cast<size_t>(found->second)];
        if (k == GlobalState::currentSaveSlotId) {
            hereSlotIndex = k;
            // Preselects the slot being played. If that slot has no summary, selectedIndex keeps
            // the 0 set above.
            OnSelectSlot(k);
            text::Write(b.weAreTxt, text::Guide(104));
            text::Write(b.hereTxt, text::Guide(105));
            text::Show(b.here, true);
            text::Show(b.hereNot, false);
            text::Show(b.tutorialing, false);
        } else if (info.GetCurrentPhase() != data::PhaseTypeEnumData::None) {
            text::Show(b.here, false);
            text::Show(b.hereNot, false);
            text::Show(b.tutorialing, true);
            text::Write(b.topTxt, text::Guide(135));
            text::Write(b.bottomTxt, text::Guide(kTrainingBottom));
            // Blocked slots are collected as digits: slots 1 and 3 in training give "13", which
            // OnGet searches for the selected index. This holds only while box indexes have a
            // single digit, because "1" would also be found in "10".
            tutorialIndexes += std::to_string(k);
        } else {
            text::Show(b.here, false);
            text::Show(b.hereNot, true);
            text::Show(b.tutorialing, false);
            text::Write(b.txtNormal, text::Gui(52));
            text::Write(b.txtHard, text::Gui(53));
            bool hard = info.difficulty != data::DifficultyEnumData::Normal;
            text::Show(b.txtNormal, !hard);
            text::Show(b.txtHard, hard);
        }
        // Takes the list position, not the box number k; the two differ as soon as a slot id is
        // skipped.
        SetSaveSlotData(found->second);
    }
}

// Writes the stage the slot plays next, not the one it last cleared. The summary names the cleared
// stage, and the loop looks for the battle row that follows it in table order: with battle rows
// 1-1, 1-2 and 1-3, a summary of 1-1 shows "1-2". Rows of other types are passed over. A position
// or slot id out of range changes nothing.
void RewardAttendanceSelectSlotManager::SetSaveSlotData(int position) {
    auto* list = Summaries();
    if (!list || position < 0 || position >= static_cast<int>(list->size())) return;
    auto& info = (*list)[static_cast<size_t>(position)];
    if (info.slotId < 0 || info.slotId >= static_cast<int>(slotBoxes.size())) return;
    auto& box = slotBoxes[static_cast<size_t>(info.slotId)];
    auto& stages = GlobalState::stageStageDatas;
    const data::StageStageData* shown = nullptr;
    // Chapter 0 with stage 0 means nothing is cleared yet, so the first row of the table is shown.
    if (info.chapter == 0 && info.stage == 0) {
        if (data::HasRows(stages)) shown = &stages->front();
    } else {
        bool matched = false;
        for (auto& row : *stages) {
            if (row.StageType != data::StageTypeEnumData::Battle) continue;
            if (matched) {
                shown = &row;
                break;
            }
            matched = row.Difficulty == info.difficulty && row.Chapter == info.chapter &&
                      row.StageNum == info.stage;
        }
        // After a match, the next battle row ends the loop with shown set. Matched without shown
        // therefore means that the cleared stage was the last battle row.
        if (matched && !shown) {
            text::Write(box.txtStage, text::Label(kWarIsOverLabel));
            return;
        }
    }
    // A summary naming a stage the table lacks shows what it names.
    text::Write(box.txtDate, info.UpdatedDt());
    if (shown)
        text::Write(box.txtStage, fmt::format("{}-{}", shown->Chapter, shown->StageNum));
    else
        text::Write(box.txtStage, fmt::format("{}-{}", info.chapter, info.stage));
}

void RewardAttendanceSelectSlotManager::SetItemsInfo() {
    bool random = IsRandomKind(data.AttendancRewardType);
    // The outer cells serve only a random day's draw; a fixed reward uses the middle cell, index
    // 1, alone.
    for (int i : {0, 2}) {
        if (i >= static_cast<int>(cells.size())) continue;
        text::Show(cells[static_cast<size_t>(i)].obj, random);
        text::Show(cells[static_cast<size_t>(i)].light, random);
    }
    if (!random) {
        SetItemSlot(1, data.RewardItem);
        return;
    }
    auto& atten = GlobalState::userStatus->rewardAtten;
    // An empty stored list means that nothing has been drawn yet. The draw is saved before it is
    // shown, so closing the box or restarting the game brings back the same items instead of a new
    // draw.
    if (atten.OpenItemList().empty()) {
        std::vector<int> drawn;
        for (size_t i = 0; i < cells.size() && i < kRewardCells; ++i)
            drawn.push_back(GetRandomItem());
        atten.SetOpenItemList(drawn);
        save::UserStatus::SaveData();
    }
    auto& items = atten.OpenItemList();
    for (size_t i = 0; i < cells.size() && i < items.size(); ++i)
        SetItemSlot(static_cast<int>(i), items[i]);
}

void RewardAttendanceSelectSlotManager::SetItemSlot(int idx, int itemId) {
    if (idx < 0 || idx >= static_cast<int>(cells.size())) return;
    auto& cell = cells[static_cast<size_t>(idx)];
    if (cell.img) {
        auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
        cell.img->SetSprite(text::ItemSprite(CellSprite(item.FileName, item.Key)));
    }
    // Every cell shows the full amount because payment grants it for each item: three drawn items
    // with a Qty of 2 add six items in all.
    text::Write(cell.count, std::to_string(data.Qty));
}

int RewardAttendanceSelectSlotManager::GetRandomItem() const {
    auto kind = data.AttendancRewardType;
    if (!IsRandomKind(kind)) return -1;
    int level = KindLevel(kind);
    // The pool is chosen before the item, so the number of rows in a pool does not affect how
    // often that pool comes up. Ally kinds choose between two pools and commander kinds among
    // three, all at the day's level.
    if (!IsCommanderKind(kind))
        return engine::Random::Range(0, 2) == 0 ? PickKey(GlobalState::minFdDicByLv, level)
                                                : PickKey(GlobalState::minToDicByLv, level);
    switch (engine::Random::Range(0, 3)) {
    case 0:
        return PickKey(GlobalState::comFdDicByLv, level);
    case 1:
        return PickKey(GlobalState::comToDicByLv, level);
    default:
        return PickKey(GlobalState::comSkDicByLv, level);
    }
}

// A slot in training can still be selected and highlighted here; the refusal comes only when OnGet
// runs. An index that matches no box clears every highlight.
void RewardAttendanceSelectSlotManager::OnSelectSlot(int index) {
    selectedIndex = index;
    for (int k = 0; k < static_cast<int>(slotBoxes.size()); ++k) {
        auto& b = slotBoxes[static_cast<size_t>(k)];
        bool on = k == index;
        text::Show(b.btnOn, on);
        text::Show(b.iconOn, on);
        text::Show(b.tutIconOn, on);
    }
}

// Follows selectedIndex at the moment of the call, so a selection made later does not move the
// light.
void RewardAttendanceSelectSlotManager::LightSelectSlot() {
    for (int k = 0; k < static_cast<int>(slotBoxes.size()); ++k)
        text::Show(slotBoxes[static_cast<size_t>(k)].slotLight, k == selectedIndex);
}

void RewardAttendanceSelectSlotManager::OnGet() {
    // Checked first, so a training slot is refused without needing the network, and the player can
    // pick another slot straight away.
    if (tutorialIndexes.find(std::to_string(selectedIndex)) != std::string::npos) {
        text::ShortMessage(kTrainingRefusal);
        return;
    }
    if (!platform::Network::IsReachable()) {
        text::ShortMessage(common::Message::Offline);
        return;
    }
    // Comes before the date comparison so that whatever it updates in the attendance record is
    // already seen there.
    if (common::NetWorkTime::instance) common::NetWorkTime::instance->UpdateDate(false);
    auto& status = *GlobalState::userStatus;
    auto& atten = status.rewardAtten;
    if (atten.HaveDate() == atten.GreetDate()) {
        text::ShortMessage(common::Message::AlreadyReceived);
        return;
    }
    // Payment comes before the day is marked. A refusal leaves both dates as they were, so the
    // player can choose another slot or come back after making room. The drawn list is passed for
    // every kind, but payment reads it only for the random ones.
    int outcome = PayReward(selectedIndex, data, atten.OpenItemList());
    // This outcome is not a message id, so it has to be sorted out before the branch below passes
    // the outcome to ShortMessage.
    if (outcome == kUnreadable) return;
    if (outcome != kPaid) {
        // The refusal code is itself the message id: a full gold wallet returns 15, and message 15
        // is shown.
        text::ShortMessage(outcome);
        return;
    }
    int kind = static_cast<int>(data.AttendancRewardType), qty = data.Qty, slot = selectedIndex;
    engine::LogInfo("출석보상 - type : {} / qty : {} / selectedIndex : {}", kind, qty, slot);
    // The taken day belongs to the account record, written at once so a restart cannot pay twice.
    atten.SetHaveDate(atten.GreetDate());
    save::UserStatus::SaveData();
    SetRewardSuccess();
}

void RewardAttendanceSelectSlotManager::SetRewardSuccess() {
    shell::AudioManager::Play(data::SFXKeyEnumData::AttendanceRewardItemGet);
    if (shell::QuickBtnManager::instance) shell::QuickBtnManager::instance->CheckUpdate();
    // With the trigger, this method closes nothing itself; the animation can reach OnClose through
    // its registered operation. Without an animator or that parameter, the box closes at once, so
    // it cannot stay stuck open.
    if (anim && anim->HasParameter("EndNow"))
        anim->SetTrigger("EndNow");
    else
        OnClose();
}

// Leaves the attendance record untouched, so the reward and any drawn items are still there at the
// next opening.
void RewardAttendanceSelectSlotManager::OnLater() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (anim && anim->HasParameter("EndLater"))
        anim->SetTrigger("EndLater");
    else
        OnClose();
    if (auto& quick = shell::QuickBtnManager::instance) quick->CheckedDotMark(quick->currentState);
}

// Hides the direct parent and the object three levels up that Awake stored. Where the chain of
// parents is shorter, root is null and only the direct parent is hidden.
void RewardAttendanceSelectSlotManager::OnClose() {
    if (auto* parent = object().Parent()) parent->SetActive(false);
    if (root) root->SetActive(false);
}

} // namespace economy::attendance
