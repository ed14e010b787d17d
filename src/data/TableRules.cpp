#include "data/TableRules.h"

#include "data/GlobalState.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace data {

namespace {

using G = GlobalState;

struct Report {
    std::vector<std::string>& out;
    void Bad(const char* sheet, long long row, const std::string& text) {
        out.push_back(fmt::format("JsonData/{}.txt: row {}: {}", sheet, row, text));
    }
    template <class Row>
    void Ref(const char* sheet, long long row, const char* column, long long id, const Table<Row>& target,
             const char* targetSheet, bool noneAllowed = false) {
        if (noneAllowed && id == -1) return;
        if (!target || id < 0 || id >= static_cast<long long>(target->size()))
            Bad(sheet, row, fmt::format("{} {} is no row of {}", column, id, targetSheet));
    }
};

// "id/percent" entries of the stage and boss lists.
std::pair<int, double> Entry(const std::string& text) {
    auto slash = text.find('/');
    try {
        return {std::stoi(text.substr(0, slash)),
                slash == std::string::npos ? 0 : std::stod(text.substr(slash + 1))};
    } catch (const std::exception&) {
        return {-1, 0};
    }
}

template <class Row> void BothLanguages(const char* sheet, const Table<Row>& rows, Report& r) {
    if constexpr (requires(Row row) {
                      row.KR;
                      row.EN;
                  }) {
        if (!rows) return;
        for (auto& row : *rows)
            if (row.KR.empty() != row.EN.empty()) r.Bad(sheet, row.ID, "only one language is filled");
    }
}

void Stages(Report& r) {
    if (!G::stageStageDatas || !G::itemItemInfoDatas) return;
    for (auto& s : *G::stageStageDatas) {
        double total = 0;
        if (s.RewardItems.size() != 4) r.Bad("StageStage", s.ID, "needs exactly 4 RewardItems");
        for (auto& e : s.RewardItems) {
            auto [item, pct] = Entry(e);
            total += pct;
            r.Ref("StageStage", s.ID, "reward item", item, G::itemItemInfoDatas, "ItemItemInfo");
            if (item >= 0 && item < static_cast<int>(G::itemItemInfoDatas->size()) &&
                ToInt((*G::itemItemInfoDatas)[item].Type) > 6)
                r.Bad("StageStage", s.ID, fmt::format("reward item {} is not of kind 0 to 6", item));
        }
        if (std::abs(total - 100) > 1e-6)
            r.Bad("StageStage", s.ID, fmt::format("RewardItems sum to {}", total));
        r.Ref("StageStage", s.ID, "BossID", s.BossID, G::unitBossStatDatas, "UnitBossStat", true);
        for (auto* list : {&s.EnemyMinionDefaultIDs, &s.EnemyMinionRequiredIDs})
            for (auto& e : *list)
                r.Ref("StageStage", s.ID, "enemy stat", Entry(e).first, G::unitEnemyMinionStatDatas,
                      "UnitEnemyMinionStat");
        for (int id : s.EnemyTransporterStatID)
            r.Ref("StageStage", s.ID, "EnemyTransporterStatID", id, G::unitEnemyMinionStatDatas,
                  "UnitEnemyMinionStat");
        if (s.StageType == StageTypeEnumData{} && 4 * s.TransporterComeCycle >= s.Timeout)
            r.Bad("StageStage", s.ID, "4 x TransporterComeCycle must stay below Timeout");
        r.Ref("StageStage", s.ID, "Operation", s.Operation, G::localizationOperationDatas,
              "LocalizationOperation");
    }
    if (G::stageChapterDatas)
        for (auto& c : *G::stageChapterDatas) {
            if (c.StarCnt > 30) r.Bad("StageChapter", c.ID, "StarCnt above 30");
            if (c.StageOrderOpenFireFight == c.StageOrderOpenFoodFight)
                r.Bad("StageChapter", c.ID, "both bonuses open at the same battle");
            r.Ref("StageChapter", c.ID, "Chapter", c.Chapter, G::localizationChapterDatas,
                  "LocalizationChapter");
        }
}

void Combat(Report& r) {
    if (G::unitArmorTypeDatas) {
        static const char* names[] = {"없음", "경장갑", "중장갑"};
        for (int i = 0; i < 3; ++i)
            if (static_cast<int>(G::unitArmorTypeDatas->size()) <= i ||
                (*G::unitArmorTypeDatas)[i].Type != names[i])
                r.Bad("UnitArmorType", i, fmt::format("must be \"{}\"", names[i]));
    }
    if (G::unitTrajectoryDatas)
        for (auto& t : *G::unitTrajectoryDatas)
            if ((t.Trajectory == TrajectoryEnumData::None) != (t.ID == 0))
                r.Bad("UnitTrajectory", t.ID, "row 0 alone is None");
    if (G::unitAllyMinionsDatas)
        for (auto& u : *G::unitAllyMinionsDatas) {
            if (u.DebuffID > 4) r.Bad("UnitAllyMinion", u.ID, "ally debuff above 4");
            if (u.AllyMinionCount < 1) r.Bad("UnitAllyMinion", u.ID, "AllyMinionCount below 1");
            r.Ref("UnitAllyMinion", u.ID, "MainProjectileID", u.MainProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitAllyMinion", u.ID, "SubProjectileID", u.SubProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitAllyMinion", u.ID, "MainTrajectoryID", u.MainTrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitAllyMinion", u.ID, "SubTrajectoryID", u.SubTrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitAllyMinion", u.ID, "ArmorTypeID", u.ArmorTypeID, G::unitArmorTypeDatas,
                  "UnitArmorType");
            r.Ref("UnitAllyMinion", u.ID, "ExtraSkillID1", u.ExtraSkillID1, G::unitExtraSkillDatas,
                  "UnitExtraSkill");
            r.Ref("UnitAllyMinion", u.ID, "ExtraSkillID2", u.ExtraSkillID2, G::unitExtraSkillDatas,
                  "UnitExtraSkill");
            r.Ref("UnitAllyMinion", u.ID, "HandSignalID", u.HandSignalID, G::unitHandSignalsDatas,
                  "UnitHandSignal");
            r.Ref("UnitAllyMinion", u.ID, "NameID", u.NameID, G::localizationUnitDatas, "LocalizationUnit");
        }
    if (G::unitEnemyMinionDatas)
        for (auto& e : *G::unitEnemyMinionDatas) {
            r.Ref("UnitEnemyMinion", e.ID, "TrajectoryID", e.TrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitEnemyMinion", e.ID, "ProjectileID", e.ProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitEnemyMinion", e.ID, "ArmorTypeID", e.ArmorTypeID, G::unitArmorTypeDatas,
                  "UnitArmorType");
        }
    if (G::unitBossPhaseDatas)
        for (auto& ph : *G::unitBossPhaseDatas) {
            double total = 0;
            for (auto& e : ph.BossSkillIDs) {
                auto [skill, pct] = Entry(e);
                total += pct;
                r.Ref("UnitBossPhase", ph.ID, "boss skill", skill, G::unitBossSkillDatas, "UnitBossSkill");
            }
            if (std::abs(total - 100) > 1e-6) r.Bad("UnitBossPhase", ph.ID, "percents do not total 100");
        }
    if (G::unitBossDatas && G::unitBossPhaseDatas)
        for (auto& b : *G::unitBossDatas) {
            float last = INFINITY;
            for (int id : b.SkillPhaseIDs) {
                r.Ref("UnitBoss", b.ID, "SkillPhaseIDs", id, G::unitBossPhaseDatas, "UnitBossPhase");
                if (id < 0 || id >= static_cast<int>(G::unitBossPhaseDatas->size())) continue;
                float hp = (*G::unitBossPhaseDatas)[id].TriggerHP;
                if (hp >= last) r.Bad("UnitBoss", b.ID, "TriggerHP must descend");
                last = hp;
            }
        }
}

void Commander(Report& r) {
    if (G::unitCommanderDatas && !G::unitCommanderDatas->empty()) {
        auto& c = G::unitCommanderDatas->front();
        if (std::fmod(c.AngerMax, 3.0f) != 0) r.Bad("UnitCommander", 0, "AngerMax must divide by 3");
        if (c.HPIncrease < 1 || c.RewardBoxCnt < 1)
            r.Bad("UnitCommander", 0, "HPIncrease and RewardBoxCnt below 1");
    }
    if (auto& tac = G::unitCommanderStat_TacticsDatas) {
        for (auto& t : *tac) {
            bool free = t.Lv == 1;
            if ((free && (t.Gold != 0 || t.Medal != 0)) || (!free && t.Medal != 1))
                r.Bad("UnitCommanderStat_Tactics", t.ID,
                      "level 1 is free and every other level costs 1 medal");
            r.Ref("UnitCommanderStat_Tactics", t.ID, "TacticsID", t.TacticsID, G::unitCommanderTacticsDatas,
                  "UnitCommanderTactics");
        }
        if (tac->size() <= 40 || (*tac)[40].Lv != 1 || !G::unitCommanderTacticsDatas ||
            (*tac)[40].TacticsID < 0 ||
            (*tac)[40].TacticsID >= static_cast<int>(G::unitCommanderTacticsDatas->size()) ||
            (*G::unitCommanderTacticsDatas)[(*tac)[40].TacticsID].TacticsType !=
                TacticsTypeEnumData::CommanderQuality)
            r.Bad("UnitCommanderStat_Tactics", 40, "must be CommanderQuality level 1");
    }
    auto kind = [](int item) {
        auto& items = G::itemItemInfoDatas;
        return items && item >= 0 && item < static_cast<int>(items->size()) ? ToInt((*items)[item].Type) : -1;
    };
    if (G::unitCommanderStat_Skill_AttackDatas)
        for (auto& s : *G::unitCommanderStat_Skill_AttackDatas)
            if ((kind(s.Item1ID) != 3 && kind(s.Item1ID) != 1) || kind(s.Item2ID) != 4)
                r.Bad("UnitCommanderStat_Skill_Attack", s.ID,
                      "Item1ID must be of kind 3 or 1, Item2ID of kind 4");
    if (G::unitCommanderStat_Skill_TrainDatas)
        for (auto& s : *G::unitCommanderStat_Skill_TrainDatas) {
            if ((kind(s.Item1ID) != 3 && kind(s.Item1ID) != 1) || kind(s.Item2ID) != 4)
                r.Bad("UnitCommanderStat_Skill_Train", s.ID,
                      "Item1ID must be of kind 3 or 1, Item2ID of kind 4");
            if (s.Mana < 1) r.Bad("UnitCommanderStat_Skill_Train", s.ID, "Mana below 1");
        }
    if (G::unitAllyMinionStat_HPDatas)
        for (auto& s : *G::unitAllyMinionStat_HPDatas)
            if (kind(s.UpgradeItemID) != 0 && kind(s.UpgradeItemID) != 5)
                r.Bad("UnitAllyMinionStat_HP", s.ID, "HP item not of kind 0 or 5");
    if (G::unitAllyMinionStat_ATTDatas)
        for (auto& s : *G::unitAllyMinionStat_ATTDatas)
            if (kind(s.UpgradeItemID) != 2 && kind(s.UpgradeItemID) != 6)
                r.Bad("UnitAllyMinionStat_ATT", s.ID, "attack item not of kind 2 or 6");
}

void Economy(Report& r) {
    if (G::storeGoldDatas) {
        double total = 0;
        for (auto& g : *G::storeGoldDatas)
            total += g.Rate;
        if (std::abs(total - 100) > 1e-6) r.Bad("StoreGold", -1, "rates do not total 100");
    }
    if (G::storeADCoinDatas)
        for (auto& a : *G::storeADCoinDatas)
            if (static_cast<float>(a.Price) != a.SalePrice)
                r.Bad("StoreADCoin", a.ID, "Price must equal SalePrice");
    if (!G::SoundSceneBGMDatas || G::SoundSceneBGMDatas->empty())
        r.Bad("SoundSceneBGM", -1, "must not be empty");
    if (G::rewardsDailyData)
        for (auto& d : *G::rewardsDailyData)
            r.Ref("RewardsDaily", d.ID, "MissionTextID", d.MissionTextID, G::localizationDailyMissonDatas,
                  "LocalizationDailyMisson");
}

} // namespace

std::vector<std::string> CheckTableRules() {
    std::vector<std::string> out;
    Report r{out};
    Stages(r);
    Combat(r);
    Commander(r);
    Economy(r);
#define KV_TEXT_TABLE(sheet, list, Row) BothLanguages(#sheet, G::list, r);
    KV_TABLES(KV_TEXT_TABLE)
#undef KV_TEXT_TABLE
    return out;
}

} // namespace data
