#pragma once
/// Commander: the slot's commander build: each tactic's level, each skill's training and attack
/// level, the skills in the skill slots and whether the tactics were just reset.

#include "data/Enums.h"
#include "save/ObservableDictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class Commander {
public:
    struct CurrentTacticsInfo {
        int tacticsID = 0;
        int statID = 0;
        int tacticsLv = 0;
        int tacticsMaxLv = 0;
        float defaultStatValue = 0;
        float statValue = 0;
        /// The value the battle uses.
        float BattleStat() const { return defaultStatValue + statValue; }
        template <class V> void Fields(V& v) {
            v("tacticsID", tacticsID);
            v("statID", statID);
            v("tacticsLv", tacticsLv);
            v("tacticsMaxLv", tacticsMaxLv);
            v("defaultStatValue", defaultStatValue);
            v("statValue", statValue);
            v.Property(
                "BattleStat", [this] { return BattleStat(); }, [](float) {});
        }
    };
    struct CurrentSkillInfo {
        int attackID = 0, attackLv = 0, trainID = 0, trainLv = 0, attackMaxLv = 0, trainMaxLv = 0;
        int manaCnt = 0, attackCnt = 0;
        float coolTime = 0;
        int GetMana() const;
        float GetCoolTime() const;
        float GetAttack() const;
        template <class V> void Fields(V& v) {
            v("attackID", attackID);
            v("attackLv", attackLv);
            v("trainID", trainID);
            v("trainLv", trainLv);
            v("attackMaxLv", attackMaxLv);
            v("trainMaxLv", trainMaxLv);
            v("manaCnt", manaCnt);
            v("attackCnt", attackCnt);
            v("coolTime", coolTime);
        }
    };
    using Tactics = ObservableDictionary<data::TacticsTypeEnumData, CurrentTacticsInfo>;
    using Skills = ObservableDictionary<int, CurrentSkillInfo>;

    Tactics tacticsInfo{StorageType::Type::Commander};
    Skills skillInfo{StorageType::Type::Commander};
    std::optional<std::vector<int>> skillSlots;
    /// The fitted skills by socket; asking before they are read or built is a fault.
    const std::vector<int>& SkillSlots() const;

    int SelectedCommanderIdx() const { return selectedCommanderIdx; }
    void SetSelectedCommanderIdx(int value);
    bool IsResetTactics() const { return isResetTactics; }
    void SetIsResetTactics(bool value);

    void
    SetObservableData(const std::vector<std::pair<data::TacticsTypeEnumData, CurrentTacticsInfo>>& tactics,
                      const std::vector<std::pair<int, CurrentSkillInfo>>& skills);
    void SetData(const std::shared_ptr<Commander>& loaded);
    void ResetTactics();
    static float GetDefaultCommanderTactics(data::TacticsTypeEnumData type);
    static int GetTrainSkillRowID(int skillId, int lv);
    static int GetAttackSkillRowID(int skillId, int lv);
    void UpgradeSkill(bool isTrain, int skillId, int lv);
    static void SaveData();

    template <class V> void Fields(V& v) {
        v("tacticsInfo", tacticsInfo);
        v("skillInfo", skillInfo);
        v("skillSlots", skillSlots);
        v.Property(
            "SelectedCommanderIdx", [this] { return selectedCommanderIdx; },
            [this](int x) { SetSelectedCommanderIdx(x); });
        v.Property(
            "IsResetTactics", [this] { return isResetTactics; }, [this](bool x) { SetIsResetTactics(x); });
    }
    std::string ToJson() const;
    /// The text of its save file (the JSON in the file's layout), built in one pass.
    std::string ToSaveText() const;
    static std::shared_ptr<Commander> FromJson(const std::string& text);
    static std::shared_ptr<Commander> Load(int slotId);

    /// Whether the loaded file held a skill container (a missing one is rebuilt from the tables).
    bool hadSkillContainer = false;

private:
    void BuildSkillsFromTables();
    int selectedCommanderIdx = 0;
    bool isResetTactics = true;
};

} // namespace save
