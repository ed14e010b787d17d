/*
 * Holds the commander's tactics, skills and skill slots, and fills them from a save or from the
 * data tables. FromJson produces a separate record, and SetData decides part by part whether to
 * copy from it or build defaults. Later changes go through the setters and UpgradeSkill. Saves
 * write the record held by GlobalState::savedSlot, which is also where GetDefaultCommanderTactics
 * finds the commander index.
 */
#include "save/Commander.h"

#include "data/GlobalState.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/SavedSlot.h"

namespace save {

using data::GlobalState;
using data::TacticsTypeEnumData;

// Mana and cool time follow trainID while attack follows attackID, each read from its table on
// every call; the manaCnt, attackCnt and coolTime fields play no part.
int Commander::CurrentSkillInfo::GetMana() const {
    return data::RowAt(GlobalState::unitCommanderStat_Skill_TrainDatas, trainID,
                       "UnitCommanderStat_Skill_Train")
        .Mana;
}
float Commander::CurrentSkillInfo::GetCoolTime() const {
    return data::RowAt(GlobalState::unitCommanderStat_Skill_TrainDatas, trainID,
                       "UnitCommanderStat_Skill_Train")
        .CoolTime;
}
float Commander::CurrentSkillInfo::GetAttack() const {
    return data::RowAt(GlobalState::unitCommanderStat_Skill_AttackDatas, attackID,
                       "UnitCommanderStat_Skill_Attack")
        .Attack;
}

const std::vector<int>& Commander::SkillSlots() const {
    if (!skillSlots) engine::Fail("the commander record has no skill sockets yet");
    return *skillSlots;
}

void Commander::SetSelectedCommanderIdx(int value) {
    selectedCommanderIdx = value;
    SaveData();
}
void Commander::SetIsResetTactics(bool value) {
    isResetTactics = value;
    SaveData();
}

void Commander::SetObservableData(
    const std::vector<std::pair<TacticsTypeEnumData, CurrentTacticsInfo>>& tactics,
    const std::vector<std::pair<int, CurrentSkillInfo>>& skills) {
    tacticsInfo = Tactics(tactics, StorageType::Type::Commander);
    skillInfo = Skills(skills, StorageType::Type::Commander);
}

float Commander::GetDefaultCommanderTactics(TacticsTypeEnumData type) {
    // Before a slot exists, commander 0 supplies the base values. The index comes from the saved
    // slot, not from the record on which ResetTactics runs.
    int idx = GlobalState::savedSlot ? GlobalState::savedSlot->Commander()->SelectedCommanderIdx() : 0;
    auto& c = data::RowAt(GlobalState::unitCommanderDatas, idx, "UnitCommander");
    switch (type) {
    case TacticsTypeEnumData::PowerWalking:
        return c.WalkSpeed;
    case TacticsTypeEnumData::CommanderQuality:
        return static_cast<float>(c.AllyMinionMaxCount);
    case TacticsTypeEnumData::QuietAnger:
        return c.AngerIncrease;
    case TacticsTypeEnumData::FundMobilization:
        return static_cast<float>(c.RewardGold);
    case TacticsTypeEnumData::ResourceSearch:
        return static_cast<float>(c.RewardBoxCnt);
    case TacticsTypeEnumData::Concentration:
        return c.MPIncrease;
    case TacticsTypeEnumData::LogicalThinking:
        return c.MP;
    case TacticsTypeEnumData::SupplyAdministration:
        return c.FPIncrease;
    case TacticsTypeEnumData::SupplyDepotExpansion:
        return c.FP;
    case TacticsTypeEnumData::RegularExercise:
        return c.HPIncrease;
    case TacticsTypeEnumData::BalancedDiet:
        return c.HP;
    case TacticsTypeEnumData::OneStrokeCut:
        return c.AngerSkillDmg1;
    case TacticsTypeEnumData::BulletShower:
        return c.AngerSkillDmg2;
    case TacticsTypeEnumData::ResistanceIsFutile:
        return c.AngerSkillDmg3;
    default:
        return 0;
    }
}

// Needs the table grouped by TacticsID with levels rising from 1. With levels 1 to 10, the first
// row sets level 1 and maximum 1, the rows between do nothing, and the tenth raises the maximum to
// 10. A tactic with a single level keeps maximum 1.
void Commander::ResetTactics() {
    auto& rows = data::RowsOf(GlobalState::unitCommanderStat_TacticsDatas, "UnitCommanderStat_Tactics");
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        bool lastOfTable = i + 1 == rows.size();
        bool skip = !lastOfTable;
        auto type = data::RowAt(GlobalState::unitCommanderTacticsDatas, row.TacticsID, "UnitCommanderTactics")
                        .TacticsType;
        if (row.Lv == 1) {
            // Filled in declaration order, so reordering the fields of CurrentTacticsInfo would
            // mix up these values. A base of 2 and a StatValue of 0.5 give a BattleStat of 2.5.
            CurrentTacticsInfo info{row.TacticsID, row.ID, 1, 1, GetDefaultCommanderTactics(type),
                                    row.StatValue};
            if (tacticsInfo.ContainsKey(type))
                tacticsInfo.Set(type, info, skip);
            else
                tacticsInfo.Add(type, info, skip);
        } else if (lastOfTable || rows[i + 1].TacticsID != row.TacticsID) {
            if (!tacticsInfo.ContainsKey(type)) return;
            CurrentTacticsInfo info = tacticsInfo[type];
            info.defaultStatValue = GetDefaultCommanderTactics(type);
            info.tacticsMaxLv = row.Lv;
            tacticsInfo.Set(type, info, skip);
        }
    }
}

// The first row matching both skill and level wins; no match gives 0.
int Commander::GetTrainSkillRowID(int skillId, int lv) {
    for (auto& r :
         data::RowsOf(GlobalState::unitCommanderStat_Skill_TrainDatas, "UnitCommanderStat_Skill_Train"))
        if (r.SkillID == skillId && r.Lv == lv) return r.ID;
    return 0;
}

int Commander::GetAttackSkillRowID(int skillId, int lv) {
    for (auto& r :
         data::RowsOf(GlobalState::unitCommanderStat_Skill_AttackDatas, "UnitCommanderStat_Skill_Attack"))
        if (r.SkillID == skillId && r.Lv == lv) return r.ID;
    return 0;
}

// Replaces one half of the skill's entry, training or attack, and carries over the other half and
// both maximums. lv is the level to reach, not a step: going from 3 to 4 passes 4. The fields
// manaCnt, attackCnt and coolTime return to 0 because next starts fresh.
void Commander::UpgradeSkill(bool isTrain, int skillId, int lv) {
    CurrentSkillInfo old = skillInfo[skillId];
    CurrentSkillInfo next;
    next.attackMaxLv = old.attackMaxLv;
    next.trainMaxLv = old.trainMaxLv;
    if (isTrain) {
        next.trainID = GetTrainSkillRowID(skillId, lv);
        next.trainLv = lv;
        next.attackID = old.attackID;
        next.attackLv = old.attackLv;
    } else {
        next.attackID = GetAttackSkillRowID(skillId, lv);
        next.attackLv = lv;
        next.trainID = old.trainID;
        next.trainLv = old.trainLv;
    }
    skillInfo.Set(skillId, next, false);
}

// Entries are edited in place through the reference that entry returns, without a call to Set; the
// SaveData that closes SetData writes the finished result.
void Commander::BuildSkillsFromTables() {
    auto& train =
        data::RowsOf(GlobalState::unitCommanderStat_Skill_TrainDatas, "UnitCommanderStat_Skill_Train");
    auto& attack =
        data::RowsOf(GlobalState::unitCommanderStat_Skill_AttackDatas, "UnitCommanderStat_Skill_Attack");
    // Either table may mention a skill first, so the entry is made on demand and the other table
    // adds its half to it.
    auto entry = [&](int skillId) -> CurrentSkillInfo& {
        if (!skillInfo.ContainsKey(skillId)) skillInfo.Add(skillId, {}, true);
        return skillInfo.At(skillId);
    };
    // One pass covers both tables. With 30 training and 20 attack rows, i from 20 on touches
    // training alone, thanks to the size tests.
    size_t n = std::max(train.size(), attack.size());
    for (size_t i = 0; i < n; ++i) {
        // A level 0 row counts as a start as well; where a skill has both 0 and 1, the later row
        // wins.
        if (i < train.size() && train[i].Lv <= 1) {
            auto& e = entry(train[i].SkillID);
            e.trainID = static_cast<int>(i);
            e.trainLv = train[i].Lv;
        }
        if (i < attack.size() && attack[i].Lv <= 1) {
            auto& e = entry(attack[i].SkillID);
            e.attackID = static_cast<int>(i);
            e.attackLv = attack[i].Lv;
        }
        // A change of SkillID or the table's end marks a skill's last row, whose Lv becomes the
        // maximum. Rows must be grouped by skill with the top level last.
        if (i < train.size() && (i + 1 == train.size() || train[i + 1].SkillID != train[i].SkillID))
            entry(train[i].SkillID).trainMaxLv = train[i].Lv;
        if (i < attack.size() && (i + 1 == attack.size() || attack[i + 1].SkillID != attack[i].SkillID))
            entry(attack[i].SkillID).attackMaxLv = attack[i].Lv;
    }
}

// Tactics, skills and slots are chosen separately, and a null record builds all three. Empty
// tactics are rebuilt, whereas an empty skill container found in the save is kept. isResetTactics
// is assigned directly, not by its setter, so its change waits for the save at the end.
void Commander::SetData(const std::shared_ptr<Commander>& loaded) {
    if (loaded && loaded->tacticsInfo.Count() > 0)
        tacticsInfo = Tactics(loaded->tacticsInfo, StorageType::Type::Commander);
    else
        ResetTactics();
    if (loaded && loaded->hadSkillContainer)
        skillInfo = Skills(loaded->skillInfo, StorageType::Type::Commander);
    else
        BuildSkillsFromTables();
    if (loaded && loaded->skillSlots)
        skillSlots = loaded->skillSlots;
    else
        skillSlots =
            data::RowAt(GlobalState::unitCommanderDatas, selectedCommanderIdx, "UnitCommander").SkillSlots;
    if (loaded) isResetTactics = loaded->isResetTactics;
    SaveData();
}

void Commander::SaveData() {
    if (!GlobalState::isLoaded || LocalStorage::IsReading()) return;
    if (!GlobalState::savedSlot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    LocalStorage::SaveText(GlobalState::savedSlot->Commander()->ToSaveText(), StorageType::Type::Commander,
                           GlobalState::currentSaveSlotId);
}

std::string Commander::ToJson() const {
    return json::To(*this).dump();
}

std::string Commander::ToSaveText() const {
    return json::SavedText(*this, LocalStorage::ObservablePaths(StorageType::Type::Commander));
}

std::shared_ptr<Commander> Commander::FromJson(const std::string& text) {
    // Must be in place before json::From, because Fields hands the reader setters that call
    // SaveData; a half-read record must not trigger a write.
    LocalStorage::ReadingScope reading;
    auto tree = json::ojson::parse(text);
    auto record = std::make_shared<Commander>();
    json::From(tree, *record);
    std::vector<std::pair<TacticsTypeEnumData, CurrentTacticsInfo>> tactics;
    std::vector<std::pair<int, CurrentSkillInfo>> skills;
    if (tree.contains("tacticsInfo"))
        tactics = json::PairsFrom<TacticsTypeEnumData, CurrentTacticsInfo>(tree["tacticsInfo"]);
    record->hadSkillContainer = tree.contains("skillInfo") && tree["skillInfo"].is_object();
    if (record->hadSkillContainer) skills = json::PairsFrom<int, CurrentSkillInfo>(tree["skillInfo"]);
    record->SetObservableData(tactics, skills);
    // Whatever index the text held, the record ends on commander 0. Assigning the field directly
    // also avoids the setter's save.
    record->selectedCommanderIdx = 0;
    return record;
}

std::shared_ptr<Commander> Commander::Load(int slotId) {
    return LocalStorage::LoadRecord(StorageType::Type::Commander, slotId, &FromJson);
}

} // namespace save
