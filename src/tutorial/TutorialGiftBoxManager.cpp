/*
 * Takes a gift from closed box to finished step. Enabling loads the gift's row and resets the box;
 * a tap then starts the opening animation for money, or hands over to the item list in the popup.
 * The money count writes the promised amount into the tutorial manager's shared rewards and runs
 * as a routine that can reveal the close control at its end. Exiting deactivates the box, and that
 * raises the close condition the tutorial step waits on.
 */
#include "tutorial/TutorialGiftBoxManager.h"

#include "battle/camera/AirborneManager.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialGiftListManager.h"
#include "tutorial/TutorialText.h"

#include <fmt/format.h>

namespace tutorial {

using data::GlobalState;
using R = data::TutorialRewardTypeEnumData;

void TutorialGiftBoxManager::Describe(engine::Type<TutorialGiftBoxManager>& type) {
    type.Field("divideCnt", &TutorialGiftBoxManager::divideCnt);
    type.Operation("OnBoxTap", &TutorialGiftBoxManager::OnBoxTap);
    type.Operation("SetCnt", &TutorialGiftBoxManager::SetCnt);
    type.Operation("SetBattleAdCoinCnt", &TutorialGiftBoxManager::SetBattleAdCoinCnt);
    type.Operation("OnTapEnd", &TutorialGiftBoxManager::OnTapEnd);
    type.Operation("OnExit", &TutorialGiftBoxManager::OnExit);
    type.Operation("OnSoundPlay", &TutorialGiftBoxManager::OnSoundPlay);
}

void TutorialGiftBoxManager::Awake() {
    textUi.title = TutorialText::At(&object(), "popupGift/title/txt");
    textUi.mainMsg = TutorialText::At(&object(), "popupGift/txtMsg");
    textUi.subMsg = TutorialText::At(&object(), "popupGift/txtMsg2");
    textUi.tapTxt = TutorialText::At(&object(), "btnTap/txt");
    textUi.cnt = TutorialText::At(&object(), "popupGift/boxBack/boxGage/count");
    anim = object().Get<engine::Animator>();
    giftPopup = object().Find("tutGiftPopup");
    closeBox = object().Find("CloseBox");
}

void TutorialGiftBoxManager::OnEnable() {
    // The row is read on the first showing only, so id has to be set before then; a later change
    // of id leaves the old gift in data.
    if (!hasRow_) {
        data = data::RowAt(GlobalState::rewardsTutorialData, id, "RewardsTutorial");
        hasRow_ = true;
        if (giftPopup) giftPopup->SetActive(false);
    }
    isCompletion = false;
    if (giftPopup) giftPopup->SetActive(false);
    if (auto* panel = object().Find("popupGift")) panel->SetActive(true);
    if (closeBox) closeBox->SetActive(false);
    if (auto* box = object().Find("btnTap")) box->SetActive(true);
    if (anim) {
        anim->SetBool("tapGetGift", false);
        anim->SetBool("tapEnd", false);
    }
    SetText();
}

void TutorialGiftBoxManager::OnDisable() {
    // A reward step that waits for a press ends when its box goes away.
    if (Tutorial2Manager::instance) Tutorial2Manager::instance->condition.close.isPress = true;
}

void TutorialGiftBoxManager::SetText() {
    TutorialText::Set(textUi.title.Get(), TutorialText::Guide(data.TitleID));
    TutorialText::Set(textUi.mainMsg.Get(), TutorialText::Guide(data.MainMsgID));
    // A SubMsgID of -1 means the row has no second message, and the label keeps whatever text it
    // already holds.
    if (data.SubMsgID != -1) TutorialText::Set(textUi.subMsg.Get(), TutorialText::Guide(data.SubMsgID));
    TutorialText::Set(textUi.tapTxt.Get(), TutorialText::Gui(114));
    TutorialText::Set(textUi.cnt.Get(), "0");
}

void TutorialGiftBoxManager::OnBoxTap() {
    // Hiding the tap control first keeps one showing from being opened twice; OnEnable brings it
    // back.
    if (auto* tap = object().Find("btnTap")) tap->SetActive(false);
    auto kind = data.TutorialRewardType;
    if (kind == R::Gold || kind == R::Ruby || kind == R::AdCoin) {
        if (anim) anim->SetBool("tapGetGift", true);
        return;
    }
    if (kind == R::AllyMinionLv1Item || kind == R::AllyCommanderLv1Item) {
        if (!giftPopup) return;
        // The kind must be set before the popup is activated, because enabling the list runs its
        // Init, which chooses the crate image and titles by type and hides the list again for a
        // kind that is not an item.
        if (auto* list = giftPopup->Get<TutorialGiftListManager>()) list->type = kind;
        // The crate's own panel takes the box's place: one frame and one ribbon on screen.
        if (auto* panel = object().Find("popupGift")) panel->SetActive(false);
        giftPopup->SetActive(true);
    }
}

// Assigns the amount instead of adding it, so a repeated SetCnt does not double the promise. Item
// kinds need nothing here, since the list stores its own draws in rewards.
void TutorialGiftBoxManager::OnGetReward() {
    auto& t = Tutorial2Manager::instance;
    if (!t) return;
    switch (data.TutorialRewardType) {
    case R::Gold:
        t->rewards.gold = data.Value;
        break;
    case R::AdCoin:
        t->rewards.adCoin = data.Value;
        break;
    case R::Ruby:
        t->rewards.ruby = data.Value;
        SetBattlRubyCnt();
        break;
    default:
        break;
    }
}

// Integer division drops the remainder, which the exact last value makes up: 50 in 20 steps shows
// 2, 4 and so on to 40, then 50. A value below divideCnt shows zeros until the end, and a
// divideCnt of 0 or less gives the value alone, so the result is never empty.
std::vector<int> TutorialGiftBoxManager::CountUpSteps(int value, int divideCnt) {
    std::vector<int> shown;
    shown.reserve(static_cast<size_t>(std::max(divideCnt, 0)) + 1);
    int step = divideCnt > 0 ? value / divideCnt : 0;
    int at = 0;
    for (int i = 0; i < divideCnt; ++i)
        shown.push_back(at += step);
    shown.push_back(value);
    return shown;
}

void TutorialGiftBoxManager::SetCnt() {
    OnGetReward();
    // For ad coins this count leaves the close control hidden; SetBattleAdCoinCnt reveals it when
    // its own count ends.
    StartRoutine(CoSetIncreasing(textUi.cnt.Get(), 0, data.TutorialRewardType != R::AdCoin));
}

void TutorialGiftBoxManager::SetBattlRubyCnt() {
    auto* bar = save::WalletManager::instance.Get();
    if (!bar || !GlobalState::userStatus) return;
    // Counting starts from the rubies already held, because the gift is only promised at this
    // point: 30 held and a gift of 40 runs from 32 up to 70 with 20 steps.
    StartRoutine(CoSetIncreasing(bar->txtRubyCnt.Get(), GlobalState::userStatus->RubyCnt(), true));
}

void TutorialGiftBoxManager::SetBattleAdCoinCnt() {
    auto* air = battle::AirborneManager::instance.Get();
    int held = GlobalState::savedSlot ? GlobalState::savedSlot->Inventory()->wallet.AdCnt() : 0;
    StartRoutine(CoSetIncreasing(air ? air->cnt.Get() : nullptr, held, true));
}

// The label is held as a Ref and tested after each wait, since it can disappear during the count.
// With no label the waits still run, so the close control appears all the same, after about one
// second at 20 steps.
engine::Routine TutorialGiftBoxManager::CoSetIncreasing(engine::ui::Text* label, int from, bool showClose) {
    engine::Ref<engine::ui::Text> text = label;
    auto steps = CountUpSteps(data.Value, divideCnt);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (text) text->SetText(fmt::format("{}", from + steps[i]));
        co_await engine::RealSeconds(0.05f);
    }
    if (text) text->SetText(fmt::format("{}", from + steps.back()));
    if (showClose && closeBox) closeBox->SetActive(true);
}

void TutorialGiftBoxManager::OnTapEnd() {
    if (anim) anim->SetBool("tapEnd", true);
}

void TutorialGiftBoxManager::OnExit() {
    isCompletion = true;
    if (giftPopup) giftPopup->SetActive(false);
    object().SetActive(false);
}

void TutorialGiftBoxManager::OnSoundPlay(int key) {
    shell::AudioManager::Play(static_cast<data::SFXKeyEnumData>(key));
}

} // namespace tutorial
