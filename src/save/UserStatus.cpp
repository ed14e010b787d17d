/*
 * Converts the shared player record to and from JSON through the Fields templates and saves it
 * after changes. The setters defined here end in SaveData, which writes GlobalState::userStatus
 * and not the object whose setter ran, so a change to any other instance is not stored by it.
 * Reading runs the same setters, which is why FromJson opens a reading scope first and
 * ForceSaveData refuses to write while one is active.
 */
#include "save/UserStatus.h"

#include "common/DateTime.h"
#include "data/GlobalState.h"
#include "save/CurrencyBar.h"
#include "save/Currency.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"

#include <fmt/format.h>

namespace save {

using data::GlobalState;

// The Fields templates are defined in this source file, so the JSON conversions below can
// instantiate them, while a visitor applied from another source file would fail to link.
template <class V> void UserStatus::AnalyticsInfo::Fields(V& v) {
    v("isInfantryUnlock", isInfantryUnlock);
    v("unlockUnitA", unlockUnitA);
    v("unlockUnitB", unlockUnitB);
    v("unlockUnitC", unlockUnitC);
    // Index 0 holds chapter 1, so clearNormalCh[4] is saved as "clearNormalCh5"; the hard list
    // follows the same shift.
    static const std::string normal[10] = {
        "clearNormalCh1", "clearNormalCh2", "clearNormalCh3", "clearNormalCh4", "clearNormalCh5",
        "clearNormalCh6", "clearNormalCh7", "clearNormalCh8", "clearNormalCh9", "clearNormalCh10"};
    static const std::string hard[10] = {"clearHardCh1", "clearHardCh2", "clearHardCh3", "clearHardCh4",
                                         "clearHardCh5", "clearHardCh6", "clearHardCh7", "clearHardCh8",
                                         "clearHardCh9", "clearHardCh10"};
    for (int i = 0; i < 10; ++i)
        v(normal[i].c_str(), clearNormalCh[i]);
    for (int i = 0; i < 10; ++i)
        v(hard[i].c_str(), clearHardCh[i]);
}

template <class V> void UserStatus::PassiveItem::Fields(V& v) {
    v.Property(
        "InfinityBarCnt", [this] { return infinityBarCnt; }, [this](int x) { SetInfinityBarCnt(x); });
    v.Property(
        "IsInfinityBarBuy", [this] { return isInfinityBarBuy; }, [this](bool x) { SetIsInfinityBarBuy(x); });
}

// The position here is the index into Tutorial::flags: entry 4, "IsInventory", belongs to
// flags[4]. Reordering one without the other would attach saved values to different flags.
static const char* const kTutorialFlags[7] = {
    "IsLobby", "IsStage1_1", "IsStage1_2", "IsStage1_3", "IsInventory", "IsCommSkillAtt", "IsCommSkillTrain"};

template <class V> void UserStatus::Tutorial::Fields(V& v) {
    // Visited as a plain member, so reading a record fills the map without calling
    // onFirstPhaseClear.
    v("firstPhaseClear", firstPhaseClear);
    for (int i = 0; i < 7; ++i)
        v.Property(
            kTutorialFlags[i], [this, i] { return flags[i]; }, [this, i](bool x) { SetFlag(i, x); });
}

template <class V> void UserStatus::Policy::Fields(V& v) {
    v("isTerms", isTerms);
    v("isPrivacy", isPrivacy);
}

template <class V> void UserStatus::RewardAttendance::Fields(V& v) {
    v.Property(
        "RewardIndex", [this] { return rewardIndex; }, [this](int x) { SetRewardIndex(x); });
    v.Property(
        "HaveDate", [this] { return haveDate; },
        [this](const std::optional<std::string>& x) { SetHaveDate(x); });
    // A freshly made record has no greet date, so reading one takes the early branch of
    // SetGreetDate: the date is stored, and the RewardIndex just read is not advanced.
    v.Property(
        "GreetDate", [this] { return greetDate; },
        [this](const std::optional<std::string>& x) { SetGreetDate(x); });
    // Unlike the three setters above, SetOpenItemList does not save; a change made through it
    // reaches the file with the next save of the record.
    v.Property(
        "OpenItemList", [this] { return openItemList; },
        [this](std::vector<int> x) { SetOpenItemList(std::move(x)); });
}

template <class V> void UserStatus::Fields(V& v) {
    v("analyticsInfo", analyticsInfo);
    v("passiveItems", passiveItems);
    v("tutorial", tutorial);
    v("policy", policy);
    v("rewardAtten", rewardAtten);
    v.Property(
        "IsDoneOpeningWatch", [this] { return isDoneOpeningWatch; },
        [this](bool x) { SetIsDoneOpeningWatch(x); });
    v.Property(
        "RubyCnt", [this] { return rubyCnt; }, [this](int x) { SetRubyCnt(x); });
    v.Property(
        "GoogleUid", [this] { return googleUid; },
        [this](const std::optional<std::string>& x) { SetGoogleUid(x); });
    v.Property(
        "GoogleEmail", [this] { return googleEmail; },
        [this](const std::optional<std::string>& x) { SetGoogleEmail(x); });
}

void UserStatus::PassiveItem::SetInfinityBarCnt(int value) {
    infinityBarCnt = value;
    UserStatus::SaveData();
}
void UserStatus::PassiveItem::SetIsInfinityBarBuy(bool value) {
    isInfinityBarBuy = value;
    UserStatus::SaveData();
}

// Presence in the map decides, so the callback runs at most once per phase for a given map. It
// runs after the insert and the save, and is skipped when nothing is installed, since calling an
// empty std::function throws.
void UserStatus::Tutorial::SetPhaseData(data::PhaseTypeEnumData phase, bool isClear) {
    if (firstPhaseClear.count(phase)) return;
    firstPhaseClear[phase] = isClear;
    UserStatus::SaveData();
    if (onFirstPhaseClear) onFirstPhaseClear(phase);
}

void UserStatus::Tutorial::SetFlag(int index, bool value) {
    flags[index] = value;
    UserStatus::SaveData();
}

// The two consents are public fields without setters, so assign them before this call. The forced
// write is needed because SaveData does nothing while GlobalState::isLoaded is false.
void UserStatus::Policy::SetData() {
    UserStatus::ForceSaveData();
}

// Dates are kept as text and parsed here only when two of them are compared; flooring to days
// makes the comparison one of whole calendar days.
static common::DateTime Day(const std::string& text) {
    auto t = common::ParsePattern(text, "yyyy-MM-dd");
    if (!t) engine::Fail("\"{}\" is not a date", text);
    return std::chrono::floor<std::chrono::days>(*t);
}

void UserStatus::RewardAttendance::SetRewardIndex(int value) {
    rewardIndex = value;
    UserStatus::SaveData();
}

void UserStatus::RewardAttendance::SetHaveDate(const std::optional<std::string>& value) {
    if (value == haveDate) return;
    // Dates only move forward: with the 5th held, the 4th is ignored and the 6th replaces it. An
    // empty value skips this test and clears the date.
    if (haveDate && value && Day(*value) < Day(*haveDate)) return;
    haveDate = value;
    UserStatus::SaveData();
}

// Advances attendance when a later day arrives. The same or an earlier day changes nothing, and a
// first or cleared date is only stored. A gap of several days still adds just one to rewardIndex.
void UserStatus::RewardAttendance::SetGreetDate(const std::optional<std::string>& value) {
    if (value == greetDate) return;
    if (!greetDate || !value) {
        greetDate = value;
        UserStatus::SaveData();
        return;
    }
    if (Day(*value) < Day(*greetDate)) return;
    greetDate = value;
    rewardIndex += 1;
    UserStatus::SaveData();
    // Wraps past the last reward: with 7 entries, index 5 becomes 6 and stays, while 6 becomes 7
    // and returns to 0. Without the reward data the index is left unwrapped.
    if (GlobalState::rewardsAttendanceData &&
        rewardIndex >= static_cast<int>(GlobalState::rewardsAttendanceData->size())) {
        rewardIndex = 0;
        UserStatus::SaveData();
    }
    // Emptied on each advance, wrapped or not; the save after it is the one that stores the empty
    // list.
    openItemList.clear();
    UserStatus::SaveData();
}

void UserStatus::SetRubyCnt(int value) {
    if (value == rubyCnt) return;
    int cap = currency::RubyMax();
    // With a cap of 1000, 1000 stays and 1500 is held as 1001. The extra one lets
    // WalletManager::SetRubyCnt, which tests for a count above the cap, still see the overflow and
    // show its message.
    rubyCnt = value <= cap ? value : cap + 1;
    if (CurrencyBar::instance && !LocalStorage::IsReading()) CurrencyBar::instance->SetRubyCnt(rubyCnt);
    SaveData();
}

void UserStatus::SetGoogleUid(const std::optional<std::string>& value) {
    if (value == googleUid) return;
    googleUid = value;
    SaveData();
}

void UserStatus::SetGoogleEmail(const std::optional<std::string>& value) {
    if (value == googleEmail) return;
    googleEmail = value;
    SaveData();
}

std::string UserStatus::ToJson() const {
    return json::To(*this).dump();
}

std::shared_ptr<UserStatus> UserStatus::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto record = std::make_shared<UserStatus>();
    json::From(json::ojson::parse(text), *record);
    return record;
}

// The kind and the -1 must match those passed in ForceSaveData, or reading and writing would name
// different records.
std::shared_ptr<UserStatus> UserStatus::Load() {
    return LocalStorage::LoadRecord(StorageType::Type::UserStatus, -1, &FromJson);
}

void UserStatus::SaveData() {
    if (!GlobalState::isLoaded) return;
    ForceSaveData();
}

void UserStatus::ForceSaveData() {
    if (LocalStorage::IsReading() || !GlobalState::userStatus) return;
    LocalStorage::SaveData(GlobalState::userStatus->ToJson(), StorageType::Type::UserStatus, -1);
}

} // namespace save
