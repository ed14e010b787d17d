/*
 * Opens supply boxes in two ways that meet in UnboxSupplyBox. Normal taps raise a gauge that
 * DecreaseGauge lowers on a timer; once full, it schedules CompleteNormalBar. An infinite bar
 * skips the gauge and ends in ResetAfterUseInfinityBar. isOkClickEvt is the lock between them: it
 * is dropped when an opening starts and raised when it completes, so one opening runs at a time.
 * Start raises it first, after finding both the save slot and the user status.
 */
#include "inventory/supplies/BarManager.h"

#include "common/RewardMoment.h"
#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "economy/RewardDailyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "inventory/supplies/SupplyRules.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>
#include <random>

namespace inventory {

using data::GlobalState;

namespace {
// Each box draws from a generator of its own, seeded from the game's random numbers so that a
// seeded run draws the same items.
std::mt19937 NewSource() {
    return std::mt19937(static_cast<unsigned>(engine::Random::Range(0, 0x7fffffff)));
}
// Null until a save slot with an inventory is loaded. It is looked up afresh at each use instead
// of being kept.
save::Inventory* Inv() {
    return GlobalState::savedSlot ? GlobalState::savedSlot->Inventory().get() : nullptr;
}
} // namespace

void BarManager::ShowShortMessage(int shortMsgID) {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(shortMsgID);
}

void BarManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void BarManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// True for a counted bar as well as for the unlimited purchase. It reads userStatus without a
// test, so that must be loaded first.
bool BarManager::HasInfiniteBar() const {
    auto& p = GlobalState::userStatus->passiveItems;
    return p.InfinityBarCnt() > 0 || p.IsInfinityBarBuy();
}

float BarManager::Gauge() const {
    return boxOpenGauge ? boxOpenGauge->fillAmount : 0;
}

void BarManager::SetGauge(float value) {
    // The clamp makes the ends exact, so the tests for 0 and 1 elsewhere can rely on them: 0.95
    // plus a tap of 0.1 gives 1, not 1.05.
    if (boxOpenGauge) boxOpenGauge->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void BarManager::WriteBoxCount() {
    if (boxQty && Inv()) boxQty->SetText(std::to_string(Inv()->items.SupplyBoxCnt()));
}

void BarManager::Start() {
    if (!GlobalState::savedSlot) {
        common::VexilUtil::DebugLogError("세이브 슬롯이 로드되지 않았습니다.");
        return;
    }
    if (!GlobalState::userStatus) {
        common::VexilUtil::DebugLogError("유저 정보가 로드되지 않았습니다.");
        return;
    }
    for (size_t i = 0; i < freemanClips.size(); ++i) {
        if (!freemanClips[i]) {
            common::VexilUtil::DebugLogError("프리맨 애니메이터 " +
                                             data::EnumName(static_cast<FreemanAnimState>(i)) + " 미할당됨");
            continue;
        }
        auto* animator = freemanClips[i]->Get<engine::Animator>();
        if (!animator) continue;
        for (const auto& clip : animator->Clips()) {
            // Clip names must match the state names, since the parsed state is the key for the
            // clip length. A clip that names no state is logged and skipped.
            auto state = data::ParseEnum<FreemanAnimState>(clip.name);
            if (!state) {
                common::VexilUtil::DebugLogError("clip " + clip.name + " names no opener state");
                continue;
            }
            // emplace keeps the first length found for a state; later clips of the same name do
            // not replace it.
            animRunningTime.emplace(*state, clip.length);
        }
    }
    // Leaves just the figure at activeFigure visible. SwitchFigure depends on this, as it turns
    // off that one figure and no others.
    for (size_t i = 0; i < freemanClips.size(); ++i)
        if (freemanClips[i]) freemanClips[i]->SetActive(static_cast<int>(i) == activeFigure);
    isOkClickEvt = true;
    ShowStandBarOrStandNoneClip(false);
    WriteBoxCount();
    boxOpenAddValue = 0.1f;
    ToggleInfinityBarStatus();
}

void BarManager::SwitchFigure(FreemanAnimState state) {
    const int s = static_cast<int>(state);
    if (freemanClips.empty() || s >= static_cast<int>(freemanClips.size())) {
        common::VexilUtil::DebugLogError("할당된 클립 크기보다 더 큰 인덱스를 찾으려고 하고 있음");
        return;
    }
    // Asking for the figure already shown changes nothing, so the repeated calls from the drain do
    // not switch it off and on.
    if (s == activeFigure) return;
    if (activeFigure >= 0 && activeFigure < static_cast<int>(freemanClips.size()) &&
        freemanClips[activeFigure])
        freemanClips[activeFigure]->SetActive(false);
    if (freemanClips[s]) freemanClips[s]->SetActive(true);
    activeFigure = s;
}

// Besides choosing the resting figure from the box count and the bars, this empties the gauge, so
// the next normal opening starts from 0.
void BarManager::ShowStandBarOrStandNoneClip(bool isAfterUnbox) {
    if (!Inv() || !GlobalState::userStatus) return;
    SwitchFigure(StandbyFor(Inv()->items.SupplyBoxCnt(), HasInfiniteBar(), isAfterUnbox));
    SetGauge(0);
}

void BarManager::ResetStandby(bool isInfiniteBar) {
    SwitchFigure(isInfiniteBar ? FreemanAnimState::standbyT_Ani : FreemanAnimState::standbyF_Ani);
}

// Changes no data: it redraws the bar widgets from the user's record. The buy button and the
// counter show until the unlimited bar is bought, then the infinity picture takes their place.
// Call it after each change to either value.
void BarManager::ToggleInfinityBarStatus() {
    if (!goBarBuyBtn) {
        common::VexilUtil::DebugLogError("goBarBuyBtn을 할당해 주세요.");
        return;
    }
    auto& p = GlobalState::userStatus->passiveItems;
    if (txtInfinityBarCnt) txtInfinityBarCnt->SetText(std::to_string(p.InfinityBarCnt()));
    goBarBuyBtn->SetActive(!p.IsInfinityBarBuy());
    if (txtInfinityBarCnt) txtInfinityBarCnt->object().SetActive(!p.IsInfinityBarBuy());
    if (imgInfinity) imgInfinity->SetActive(p.IsInfinityBarBuy());
}

// Needs an inventory, which both callers test first. Having a box is checked before having room,
// so a player with neither sees the message about boxes.
bool BarManager::CheckSupplyBoxCnt() {
    if (Inv()->items.SupplyBoxCnt() <= 0) {
        ShowShortMessage(common::Message::NoSupplyBox);
        return false;
    }
    // Without the supplies screen the limit counts as 0 and the opening is refused. With a limit
    // of 20, 19 held items pass and 20 do not.
    const int total = SuppliesOpenManager::instance ? SuppliesOpenManager::instance->TotalItemCount() : 0;
    if (static_cast<int>(Inv()->items.suppliesItemList.Count()) >= total) {
        ShowShortMessage(common::Message::HoldingLimit);
        return false;
    }
    return true;
}

// Shows an opening figure and returns its clip length, which the callers use as the delay before
// completing. An unknown length gives 0, so the opening still completes, just without the wait.
float BarManager::ShowOpenStepClipAndLength(bool isInfiniteBar) {
    std::optional<FreemanAnimState> state;
    if (isInfiniteBar) {
        std::mt19937 rng = NewSource();
        // The distribution includes both ends, so 0 to 2 covers the three entries of the list; the
        // bounds must change along with the list.
        state =
            animFreemanInfBarClipNames[static_cast<size_t>(std::uniform_int_distribution<int>(0, 2)(rng))];
    } else {
        if (!boxOpenGauge) {
            common::VexilUtil::DebugLogError("boxOpenGauge가 없습니다.");
            return 0;
        }
        state = OpenStepFor(Gauge());
        // No step for this gauge value means the figure goes back to rest, which also sets the
        // gauge to 0.
        if (!state) {
            ShowStandBarOrStandNoneClip(false);
            return 0;
        }
    }
    SwitchFigure(*state);
    auto it = animRunningTime.find(*state);
    return it == animRunningTime.end() ? 0 : it->second;
}

void BarManager::OnTryNormalBar() {
    if (!isOkClickEvt || !boxOpenGauge || !Inv()) return;
    if (!CheckSupplyBoxCnt()) return;
    SetGauge(Gauge() + boxOpenAddValue);
    if (isStartUseBar && Gauge() >= 1) {
        isStartUseBar = false;
        // The drain has to stop before the opening figure appears, because each tick picks a
        // figure from the gauge and would replace it.
        CancelInvoke("DecreaseGauge");
        isOkClickEvt = false;
        const float length = ShowOpenStepClipAndLength(false);
        shell::AudioManager::Play(data::SFXKeyEnumData::SupplyBoxOpen);
        // A delayed call outlives a hidden tab, so the box still opens when the player looks away.
        Invoke("CompleteNormalBar", length);
    } else if (!isStartUseBar && Gauge() < 1) {
        isStartUseBar = true;
        // The first tick comes without delay, then one every 0.1 s, each taking 0.01. A single tap
        // of 0.1 thus lasts about a second.
        InvokeRepeating("DecreaseGauge", 0, 0.1f);
    } else {
        shell::AudioManager::Play(data::SFXKeyEnumData::SupplyBoxOpening);
    }
}

void BarManager::DecreaseGauge() {
    const float fill = Gauge();
    if (fill <= 0 || fill >= 1) CancelInvoke("DecreaseGauge");
    ShowOpenStepClipAndLength(false);
    // The tick that finds the gauge empty has already cancelled the timer; clearing the flag lets
    // the next tap start it again.
    if (fill <= 0) isStartUseBar = false;
    // Uses the value read at the top, because showing the resting figure above may have zeroed the
    // gauge. From 0.05 the result is still 0.04, so the drain stays even.
    SetGauge(fill - 0.01f);
}

void BarManager::CompleteNormalBar() {
    if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetInventoryBoxOpen(false);
    int itemID = -1, msg = -1;
    std::string err;
    // The results are not needed here, since UnboxSupplyBox reports a failure itself. Taps are
    // allowed again either way, so a failed draw does not lock the opener.
    UnboxSupplyBox(itemID, msg, err);
    ShowStandBarOrStandNoneClip(true);
    isOkClickEvt = true;
}

void BarManager::OnTryInfiniteBar() {
    if (!isOkClickEvt || !Inv()) return;
    if (!HasInfiniteBar()) {
        ShowShortMessage(common::Message::NoInfiniteBar);
        return;
    }
    if (!CheckSupplyBoxCnt()) return;
    shell::AudioManager::Play(data::SFXKeyEnumData::SupplyBoxOpen);
    // The drain stops for good: a later tick would replace the opening figure and its end would
    // never come.
    isStartUseBar = false;
    CancelInvoke("DecreaseGauge");
    isOkClickEvt = false;
    // Marks one opening as pending; whichever completion comes first takes it.
    infiniteOpening = true;
    const float length = ShowOpenStepClipAndLength(true);
    // The figure's end event completes the opening; this delayed call does it when the figure
    // was hidden by a tab switch before its clip ended.
    Invoke("ResetAfterUseInfinityBar", length + 0.05f);
}

void BarManager::ResetAfterUseInfinityBar() {
    // Both the figure's end event and the delayed call arrive here. The first clears the flag and
    // cancels the timer, and a second finds the flag down and leaves, so one use draws one item.
    if (!infiniteOpening) return;
    infiniteOpening = false;
    CancelInvoke("ResetAfterUseInfinityBar");
    if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetInventoryBoxOpen(true);
    int itemID = -1, msg = -1;
    std::string err;
    const bool drawn = UnboxSupplyBox(itemID, msg, err);
    auto& p = GlobalState::userStatus->passiveItems;
    // A counted bar is spent only after a successful draw, for example from 3 to 2. The unlimited
    // purchase leaves the count alone.
    if (!p.IsInfinityBarBuy() && drawn) {
        p.SetInfinityBarCnt(p.InfinityBarCnt() - 1);
        ToggleInfinityBarStatus();
    }
    ShowStandBarOrStandNoneClip(true);
    isOkClickEvt = true;
}

void BarManager::OnBuyInfiniteBar() {
    // The purchase may finish after this opener is gone, so the callback holds a Ref and tests it,
    // and looks the inventory up again, before touching the figure.
    engine::Ref<BarManager> self = this;
    economy::ModalInfiniteBarBuyManager::OnOpenModal(goBarBuyBtn.Get(), [self] {
        if (!self || !Inv()) return;
        self->SwitchFigure(Inv()->items.SupplyBoxCnt() <= 0 ? FreemanAnimState::standNone_Ani
                                                            : FreemanAnimState::standbyT_Ani);
        self->ToggleInfinityBarStatus();
    });
}

// Draws first and pays afterwards, so a failed draw costs no box. Failure is told by a negative
// item id: itemID becomes -1 and systemErrMsg carries the reason. The box count is not checked
// here; CheckSupplyBoxCnt did that when the opening began.
bool BarManager::GetItemFromBox(int& itemID, int& shortMsgID, std::string& systemErrMsg) {
    std::mt19937 rng = NewSource();
    DrawResult result = DrawSupplyItem(rng);
    shortMsgID = -1;
    if (result.itemId < 0) {
        itemID = -1;
        systemErrMsg = result.error;
        return false;
    }
    itemID = result.itemId;
    systemErrMsg.clear();
    Inv()->items.SetSupplyBoxCnt(Inv()->items.SupplyBoxCnt() - 1);
    economy::RewardDailyManager::OpenSupplyBox();
    WriteBoxCount();
    return true;
}

bool BarManager::UnboxSupplyBox(int& itemID, int& shortMsgID, std::string& systemErrMsg) {
    if (!GetItemFromBox(itemID, shortMsgID, systemErrMsg)) {
        common::VexilUtil::DebugLogError("SYSTEM ERR : " + systemErrMsg);
        if (shortMsgID >= 0) ShowShortMessage(shortMsgID);
        return false;
    }
    // The item goes into the saved list first, so it is kept even when no supplies screen exists
    // to add a slot for it.
    Inv()->items.suppliesItemList.Add(itemID);
    if (SuppliesOpenManager::instance) SuppliesOpenManager::instance->AddItemSlot();
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemID, "ItemItemInfo");
    common::VexilUtil::DebugLog(fmt::format("언박싱한 아이템 > 타입:[{0}] 아이템ID:[{1}], 아이템명:[{2}]",
                                            data::EnumName(item.Type), itemID, item.Key));
    // The drawn item jumps out of the open crate before it joins the grid.
    if (engine::Object* burst = object().FindDeep("burst"))
        if (auto* moment = burst->Get<common::RewardMoment>()) {
            moment->Show("item/" + item.FileName);
            shell::AudioManager::Play(data::SFXKeyEnumData::AttendanceRewardItemGet);
        }
    return true;
}

// Developer shortcuts -------------------------------------------------------------------------
// Counts go through the records' capping setters, so they stay within the game's limits.

void BarManager::OnTempIncreaseSupplyBox() {
    if (!Inv()) return;
    Inv()->items.SetSupplyBoxCnt(Inv()->items.SupplyBoxCnt() + 5);
    WriteBoxCount();
}

// Copies the live values into the developer fields. Run it before editing supplyBoxCnt and calling
// ApplySupplyBox, which writes that field back as the whole count.
void BarManager::RefreshDebuggingVar() {
    if (!Inv() || !GlobalState::userStatus) return;
    auto& p = GlobalState::userStatus->passiveItems;
    supplyBoxCnt = Inv()->items.SupplyBoxCnt();
    infinityBarCnt = p.InfinityBarCnt();
    isInfinityBarBuy = p.IsInfinityBarBuy();
    WriteBoxCount();
}

void BarManager::AddSupplyBox() {
    // Overwrites the developer field too, so a following ApplySupplyBox sets the count to 3 unless
    // the field is edited or refreshed.
    supplyBoxCnt = 3;
    if (!Inv()) return;
    Inv()->items.SetSupplyBoxCnt(Inv()->items.SupplyBoxCnt() + supplyBoxCnt);
    WriteBoxCount();
}

void BarManager::ApplySupplyBox() {
    if (!Inv()) return;
    Inv()->items.SetSupplyBoxCnt(supplyBoxCnt);
    WriteBoxCount();
}

void BarManager::MakeZeroSupplyBox() {
    if (!Inv()) return;
    Inv()->items.SetSupplyBoxCnt(0);
    WriteBoxCount();
}

void BarManager::AddInfinityBar() {
    infinityBarCnt = 3;
    if (!GlobalState::userStatus) return;
    auto& p = GlobalState::userStatus->passiveItems;
    p.SetInfinityBarCnt(p.InfinityBarCnt() + infinityBarCnt);
    // ToggleInfinityBarStatus logs an error without the buy button, so the redraw is skipped when
    // it is not bound.
    if (goBarBuyBtn) ToggleInfinityBarStatus();
}

void BarManager::MakeZeroInifityBar() {
    if (!GlobalState::userStatus) return;
    GlobalState::userStatus->passiveItems.SetInfinityBarCnt(0);
    if (goBarBuyBtn) ToggleInfinityBarStatus();
}

void BarManager::ToggleInifinityBarBuyFlag() {
    if (!GlobalState::userStatus) return;
    auto& p = GlobalState::userStatus->passiveItems;
    // Flips the purchase flag alone; the counted bars keep their number and show again when the
    // flag goes back.
    p.SetIsInfinityBarBuy(!p.IsInfinityBarBuy());
    if (goBarBuyBtn) ToggleInfinityBarStatus();
}

void BarManager::MakeZeroGuage() {
    // A running drain is not cancelled here; its next tick finds 0 and stops itself.
    SetGauge(0);
}

} // namespace inventory
