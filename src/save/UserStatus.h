#pragma once
/// UserStatus: the record shared by every save slot: rubies, consents, the opening flag, the
/// cloud account, passive items, tutorial flags, attendance and analytics bookkeeping. It writes
/// its file only while a slot is loaded, except through the few forced writes.

#include "data/Enums.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class UserStatus {
public:
    struct AnalyticsInfo {
        bool isInfantryUnlock = false;
        std::vector<std::string> unlockUnitA, unlockUnitB, unlockUnitC;
        std::vector<std::string> clearNormalCh[10];
        std::vector<std::string> clearHardCh[10];
        template <class V> void Fields(V& v);
    };
    class PassiveItem {
    public:
        int InfinityBarCnt() const { return infinityBarCnt; }
        void SetInfinityBarCnt(int value);
        bool IsInfinityBarBuy() const { return isInfinityBarBuy; }
        void SetIsInfinityBarBuy(bool value);
        template <class V> void Fields(V& v);

    private:
        int infinityBarCnt = 30;
        bool isInfinityBarBuy = false;
    };
    class Tutorial {
    public:
        std::map<data::PhaseTypeEnumData, bool> firstPhaseClear;
        /// Records a phase's first clear; a phase already present keeps its value.
        void SetPhaseData(data::PhaseTypeEnumData phase, bool isClear);
        /// Told of each first clear, for the analytics; filled where that service joins.
        static inline std::function<void(data::PhaseTypeEnumData)> onFirstPhaseClear;
        bool flags[7] =
            {}; // IsLobby, IsStage1_1, IsStage1_2, IsStage1_3, IsInventory, IsCommSkillAtt, IsCommSkillTrain
        bool Flag(int index) const { return flags[index]; }
        void SetFlag(int index, bool value);
        template <class V> void Fields(V& v);
    };
    struct Policy {
        bool isTerms = false;
        bool isPrivacy = false;
        /// Writes the record at once, slot or not.
        void SetData();
        template <class V> void Fields(V& v);
    };
    class RewardAttendance {
    public:
        int RewardIndex() const { return rewardIndex; }
        void SetRewardIndex(int value);
        const std::optional<std::string>& HaveDate() const { return haveDate; }
        void SetHaveDate(const std::optional<std::string>& value);
        const std::optional<std::string>& GreetDate() const { return greetDate; }
        void SetGreetDate(const std::optional<std::string>& value);
        const std::vector<int>& OpenItemList() const { return openItemList; }
        void SetOpenItemList(std::vector<int> value) { openItemList = std::move(value); }
        template <class V> void Fields(V& v);

    private:
        int rewardIndex = 0;
        std::optional<std::string> haveDate, greetDate;
        std::vector<int> openItemList;
    };

    AnalyticsInfo analyticsInfo;
    PassiveItem passiveItems;
    Tutorial tutorial;
    Policy policy;
    RewardAttendance rewardAtten;

    bool IsDoneOpeningWatch() const { return isDoneOpeningWatch; }
    void SetIsDoneOpeningWatch(bool value) { isDoneOpeningWatch = value; }
    int RubyCnt() const { return rubyCnt; }
    /// Caps at the ruby maximum (held as cap + 1 above it), refreshes the bar and saves.
    void SetRubyCnt(int value);
    const std::optional<std::string>& GoogleUid() const { return googleUid; }
    void SetGoogleUid(const std::optional<std::string>& value);
    const std::optional<std::string>& GoogleEmail() const { return googleEmail; }
    void SetGoogleEmail(const std::optional<std::string>& value);

    template <class V> void Fields(V& v);

    std::string ToJson() const;
    /// Reads a record from its JSON text through the setters (the caps and date rules apply).
    static std::shared_ptr<UserStatus> FromJson(const std::string& text);
    /// Loads the file; absent when it is missing or unreadable.
    static std::shared_ptr<UserStatus> Load();

    /// Writes GlobalState's record while a slot is loaded.
    static void SaveData();
    /// Writes GlobalState's record whatever the slot state.
    static void ForceSaveData();

private:
    int rubyCnt = 0;
    bool isDoneOpeningWatch = false;
    std::optional<std::string> googleUid, googleEmail;
};

} // namespace save
