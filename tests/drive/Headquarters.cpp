#include "drive/Headquarters.h"

#include "data/GlobalState.h"
#include "drive/Autoplayer.h"
#include "drive/Driver.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ModalItemMixManager.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"
#include "upgrades/commander/CommanderSkillSelectManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"
#include "upgrades/commander/SkillLevelRows.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <fmt/format.h>
#include <vector>

namespace drive {

namespace {

constexpr const char* kTacticsTab = "Canvas/Contents/Content/Tab0_TacticsUpgrade/";
constexpr const char* kSkillTab = "Canvas/Contents/Content/Tab1_SkillUpgrade/";
constexpr const char* kSelectTab = "Canvas/Contents/Content/Tab2_SkillSelect/ContentInner/";
constexpr int kDeploySlots = 10;
constexpr int kSkillSlots = 4;
constexpr int kMaxHeld = 99;         // an item at its holding cap is not mixed again
constexpr int kForgeTriesAVisit = 6; // after this many failures in one visit the player stops
constexpr int kMixDepth = 4;         // recipes nest no deeper than the item levels go
constexpr int kGambleKeep = 500;     // gold kept back from the shop's machine for the next steps
constexpr int kGamblePrice = 1000;   // what one pull of the machine costs

// The tactics in the order a sensible commander raises them, one level each in turn while the
// medals last, the turn carried on from one visit to the next: first a bigger army and what pays
// and feeds it, then what makes it tougher, the anger skills, and last the conveniences.
constexpr int kTacticsOrder[] = {1, 3, 7, 8, 10, 6, 5, 9, 2, 12, 13, 14, 15, 16, 4, 0};
constexpr int kTactics = static_cast<int>(std::size(kTacticsOrder));

bool InScene(const char* name) {
    return engine::World::Get().ActiveScene().Name() == name;
}

long long Gold() {
    auto& slot = data::GlobalState::savedSlot;
    return slot ? static_cast<long long>(slot->Inventory()->wallet.GoldCnt()) : 0;
}

int Medals() {
    auto& slot = data::GlobalState::savedSlot;
    return slot ? slot->Inventory()->wallet.MedalCnt() : 0;
}

int Boxes() {
    auto& slot = data::GlobalState::savedSlot;
    return slot ? slot->Inventory()->items.SupplyBoxCnt() : 0;
}

save::Commander& Cmd() {
    return *data::GlobalState::savedSlot->Commander();
}

save::AllyMinion& AllyRecord() {
    return *data::GlobalState::savedSlot->AllyMinion();
}

int TacticsLevels() {
    int sum = 0;
    for (auto type : Cmd().tacticsInfo.Keys())
        sum += Cmd().tacticsInfo[type].tacticsLv;
    return sum;
}

int SkillLevels() {
    int sum = 0;
    for (int id : Cmd().skillInfo.Keys())
        sum += Cmd().skillInfo[id].attackLv + Cmd().skillInfo[id].trainLv;
    return sum;
}

int Unlocked() {
    int n = 0;
    auto& stats = AllyRecord().statDic;
    for (int id : stats.Keys())
        n += stats[id].isUnLock ? 1 : 0;
    return n;
}

// A unit's health and attack levels.
std::pair<int, int> Levels(int unit) {
    const auto& stat = AllyRecord().statDic[unit];
    return {
        data::RowAt(data::GlobalState::unitAllyMinionStat_HPDatas, stat.hpID, "UnitAllyMinionStat_HP").Lv,
        data::RowAt(data::GlobalState::unitAllyMinionStat_ATTDatas, stat.attID, "UnitAllyMinionStat_ATT").Lv};
}

// The level that a still locked unit's unlock asks of `unit` (the highest of them), 0 when none
// asks more than it has: a player reads it off the lock's panel and trains that unit first.
int LevelAnUnlockWants(int unit) {
    int wanted = 0;
    auto& stats = AllyRecord().statDic;
    for (const auto& row : *data::GlobalState::unitAllyMinionsDatas) {
        if (row.UnLockID < 0 || (stats.ContainsKey(row.ID) && stats[row.ID].isUnLock)) continue;
        const auto& rule = data::RowAt(data::GlobalState::unitAllyMinion_UnLocksDatas, row.UnLockID,
                                       "UnitAllyMinion_UnLocks");
        if (rule.HiredAllyMinionID == unit) wanted = std::max(wanted, rule.HiredAllyMinMinionLv);
    }
    if (!stats.ContainsKey(unit) || !stats[unit].isUnLock) return 0;
    auto [hp, att] = Levels(unit);
    return std::min(hp, att) < wanted ? wanted : 0;
}

// Whether a stage sends aircraft: the stage panel shows its enemies before the battle.
bool SendsAircraft(int stageId) {
    const auto& stages = *data::GlobalState::stageStageDatas;
    if (stageId < 0 || stageId >= static_cast<int>(stages.size())) return false;
    for (const auto& entry : stages[static_cast<size_t>(stageId)].EnemyMinionDefaultIDs) {
        const auto& stat = data::RowAt(data::GlobalState::unitEnemyMinionStatDatas, std::atoi(entry.c_str()),
                                       "UnitEnemyMinionStat");
        if (data::RowAt(data::GlobalState::unitEnemyMinionDatas, stat.EnemyMinionID, "UnitEnemyMinion").IsAir)
            return true;
    }
    return false;
}

// What a unit is worth on the field at the given levels: the root of its health times the damage
// its shots deal a second.
float Strength(int unit, int hpLv, int attLv) {
    const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, unit, "UnitAllyMinion");
    float hp = 0, damage = 0;
    for (const auto& r : *data::GlobalState::unitAllyMinionStat_HPDatas)
        if (r.AllyMinionID == unit && r.Lv == hpLv) hp = static_cast<float>(r.HP);
    for (const auto& r : *data::GlobalState::unitAllyMinionStat_ATTDatas)
        if (r.AllyMinionID == unit && r.Lv == attLv)
            damage = static_cast<float>(r.MainProjDamage + r.SubProjDamage);
    const auto count = static_cast<float>(row.AllyMinionCount);
    return std::sqrt(hp * count * damage * count / std::max(0.1f, row.AttCoolTime));
}

std::string PathOf(engine::Object* o) {
    return o ? o->Path() : std::string();
}

// The mixing dialog the player looks at: a shown one whose body is not hidden under another.
inventory::ModalItemMixManager* TopMixDialog() {
    inventory::ModalItemMixManager* top = nullptr;
    for (auto* o : Driver::FindAll("bg/baseBox/buttons/btnMix"))
        if (o->ActiveInHierarchy())
            if (auto* mix = o->GetInParent<inventory::ModalItemMixManager>()) top = mix;
    return top;
}

} // namespace

std::string Headquarters::Open(const char* button, const char* scene) {
    // A lobby figure is tapped once to greet the player and once more to open its screen.
    for (int i = 0; i < 3 && !InScene(scene); ++i) {
        driver_.Do(fmt::format("tap {}", button));
        driver_.Do("wait 0.5");
    }
    if (auto problem = driver_.Do(fmt::format("until scene {}", scene)); !problem.empty()) return problem;
    return driver_.Do("wait 1");
}

std::string Headquarters::Close(const char* what) {
    if (auto problem = driver_.Do("tap Canvas/Contents/btnClose"); !problem.empty())
        return fmt::format("{}: {}", what, problem);
    if (auto problem = driver_.Do("until scene Lobby"); !problem.empty()) return problem;
    return driver_.Do("wait 1");
}

std::string Headquarters::Visit(int nextStage) {
    nextStage_ = nextStage;
    for (auto step : {&Headquarters::OpenBoxes, &Headquarters::Tactics, &Headquarters::Allies,
                      &Headquarters::Skills, &Headquarters::Gamble})
        if (auto problem = (this->*step)(); !problem.empty()) return problem;
    return {};
}

std::string Headquarters::OpenBoxes() {
    if (Boxes() == 0) return {};
    if (auto problem = Open("btn03", "Inventory"); !problem.empty()) return problem;
    // Boxes open by drumming on them until the gauge fills; what they held is put away after.
    for (int round = 0; round < 40 && Boxes() > 0; ++round) {
        int before = Boxes();
        for (int i = 0; i < 12; ++i) {
            driver_.Do("tap Tab0_Supplies/Opener/tapArea");
            driver_.Do("wait 0.05");
        }
        driver_.Do("wait 1.6");
        if (Boxes() == before) break;
        boxesOpened_ += before - Boxes();
    }
    driver_.Do("tap Tab0_Supplies/Supplies/btnConfirm");
    driver_.Do("wait 0.5");
    for (auto* ok : {"Modal_Confirm/frame/body/buttons/btnOK", "Modal_ItemOrganize/frame/body/BtnOK"})
        if (Driver::FindShown(ok)) {
            driver_.Do(fmt::format("tap {}", ok));
            driver_.Do("wait 0.5");
        }
    return Close("inventory");
}

std::string Headquarters::Tactics() {
    if (Medals() == 0) return {};
    if (auto problem = Open("btn01", "CommanderUpgrade"); !problem.empty()) return problem;
    for (int pass = 0; pass < 40 && Medals() > 0; ++pass) {
        bool any = false;
        for (int turn = 0; turn < kTactics && Medals() > 0; ++turn) {
            const int tactic = kTacticsOrder[nextTactic_];
            nextTactic_ = (nextTactic_ + 1) % kTactics;
            // An anger tactic's button lies under its lock until the lock's tactic is full.
            engine::Object* button = nullptr;
            for (auto* o : Driver::FindAll(fmt::format("BtnTactics{}", tactic + 1)))
                if (o->ActiveInHierarchy()) button = o;
            if (!button || !driver_.Do("tap " + PathOf(button)).empty()) continue;
            driver_.Do("wait 0.1");
            const int before = TacticsLevels();
            driver_.Do(fmt::format("tap {}Detail/Buy/BtnUpgrade", kTacticsTab));
            driver_.Do("wait 0.2");
            if (TacticsLevels() > before) {
                tacticLevels_ += TacticsLevels() - before;
                any = true;
            }
        }
        if (!any) break;
    }
    return Close("tactics");
}

bool Headquarters::MixShown(int depth) {
    auto* mix = TopMixDialog();
    if (!mix || depth > kMixDepth) return false;
    const std::string at = PathOf(&mix->object());
    // Each ingredient that is short and can itself be made is made first, as often as needed.
    for (int round = 0; round < 12; ++round) {
        mix = TopMixDialog();
        if (!mix || PathOf(&mix->object()) != at) break;
        auto missing = std::find(mix->mixBoolList.begin(), mix->mixBoolList.end(), false);
        if (missing == mix->mixBoolList.end()) break;
        const size_t i = static_cast<size_t>(missing - mix->mixBoolList.begin());
        auto row = data::GlobalState::itemInfoDic.find(mix->mixKeyList[i]);
        if (row == data::GlobalState::itemInfoDic.end() ||
            inventory::ItemSlotListUtil::GetItemLevel(row->second.ID) == "1")
            break; // only found, never made
        if (!driver_.Do(fmt::format("tap {}/bg/baseBox/ingredients/s{}", at, i)).empty()) break;
        driver_.Do("wait 0.3");
        auto* nested = TopMixDialog();
        if (!nested || PathOf(&nested->object()) == at) break;
        if (!MixShown(depth + 1)) break;
    }
    mix = TopMixDialog();
    if (!mix || PathOf(&mix->object()) != at) return false;
    const bool ready =
        std::all_of(mix->mixBoolList.begin(), mix->mixBoolList.end(), [](bool b) { return b; });
    if (ready && Gold() >= mix->mixMoney &&
        inventory::ItemSlotListUtil::GetItemCount(mix->selectedID) < kMaxHeld) {
        driver_.Do(fmt::format("tap {}/bg/baseBox/buttons/btnMix", at));
        driver_.Do("wait 0.3");
        if (TopMixDialog() != mix || !mix->object().ActiveInHierarchy()) {
            ++itemsMixed_;
            return true;
        }
    }
    driver_.Do(fmt::format("tap {}/bg/baseBox/btnClose", at));
    driver_.Do("wait 0.3");
    return false;
}

bool Headquarters::MixFrom(const std::string& costItem, int itemId) {
    if (itemId < 0 || inventory::ItemSlotListUtil::GetItemLevel(itemId) == "1") return false;
    if (!driver_.Do("tap " + costItem).empty()) return false;
    driver_.Do("wait 0.3");
    return MixShown(0);
}

void Headquarters::Choose(int slot, bool aircraft) {
    auto& stats = AllyRecord().statDic;
    // Units are weighed at the levels the group's best-trained one has reached: a newer unit is
    // worth its training once its base outdoes the old one's, and the even training brings it up.
    std::vector<std::pair<int, int>> open; // panel, unit
    int hpTop = 1, attTop = 1;
    for (int panel = 1; panel <= 3; ++panel) {
        auto* screen =
            Driver::FindShown(fmt::format("Canvas/Contents/PanelView/Panels/AllyInfoPanel{}", panel));
        auto* unit = screen ? screen->Get<upgrades::AllyMinionStatUpgradeManager>() : nullptr;
        if (!unit || !stats.ContainsKey(unit->AllyMinionID()) || !stats[unit->AllyMinionID()].isUnLock)
            continue;
        open.push_back({panel, unit->AllyMinionID()});
        auto [hp, att] = Levels(unit->AllyMinionID());
        hpTop = std::max(hpTop, hp), attTop = std::max(attTop, att);
    }
    int best = 0, chosen = -1;
    float bestScore = -1;
    for (auto [panel, id] : open) {
        const bool ground = HitsGround(id);
        const float score = (ground != aircraft ? 1e6f : 0) + Strength(id, hpTop, attTop);
        if (score > bestScore) best = panel, chosen = id, bestScore = score;
    }
    if (chosen < 0 || chosen == (*AllyRecord().allyMinionSlotList)[static_cast<size_t>(slot)].selectedID)
        return;
    driver_.Do(fmt::format("tap Canvas/Contents/PanelView/Panels/AllyInfoPanel{}/Select", best));
    driver_.Do("wait 0.2");
}

void Headquarters::TrainAlly(const std::string& panel, bool hp, int upTo) {
    auto* screen = Driver::FindShown(panel);
    auto* unit = screen ? screen->Get<upgrades::AllyMinionStatUpgradeManager>() : nullptr;
    if (!unit) return;
    const std::string side = panel + (hp ? "/HP/" : "/ATT/");
    for (int step = 0; step < 30; ++step) {
        if (auto [hpLv, attLv] = Levels(unit->AllyMinionID()); upTo > 0 && (hp ? hpLv : attLv) >= upTo)
            return;
        const int item = hp ? unit->UpgradeHpItemId() : unit->UpgradeAttItemId();
        if (item >= 0 && save::Inventory::GetItemQty(item) == 0 && !MixFrom(side + "Item", item)) {
            ++allyWaits_.items;
            ++allyWaits_.on[item];
            return;
        }
        const long long before = Gold();
        if (!driver_.Do("tap " + side + "Btn").empty()) return;
        driver_.Do("wait 0.2");
        if (Gold() == before) {
            ++allyWaits_.gold;
            return;
        }
        ++allyLevels_;
    }
}

std::string Headquarters::Allies() {
    if (auto problem = Open("btn02", "AllyMinionUpgrade"); !problem.empty()) return problem;
    auto& slots = *AllyRecord().allyMinionSlotList;
    // Unlocks first, all along the list, so that training one group does not eat the gold a new
    // group needs; then a unit that a locked unit's unlock asks for is trained as far as it asks;
    // then each open slot deploys its strongest unit that fights on the ground, or its
    // anti-aircraft gun when aircraft are coming, and those units are trained evenly.
    const bool aircraft = SendsAircraft(nextStage_);
    for (int pass = 0; pass < 3; ++pass)
        for (int slot = 0; slot < kDeploySlots && slot < static_cast<int>(slots.size()); ++slot) {
            if (pass > 0 && slots[static_cast<size_t>(slot)].isLock) continue;
            driver_.Do(fmt::format("tap SlotBox/Slot{}", slot));
            driver_.Do("wait 0.2");
            if (pass == 2) {
                Choose(slot, aircraft);
                continue;
            }
            for (int panel = 1; panel <= 3; ++panel) {
                auto at = fmt::format("Canvas/Contents/PanelView/Panels/AllyInfoPanel{}", panel);
                if (pass == 0) {
                    if (!Driver::FindShown(at + "/Lock/BtnActivate")) continue;
                    const int before = Unlocked();
                    driver_.Do(fmt::format("tap {}/Lock/BtnActivate", at));
                    driver_.Do("wait 0.5");
                    if (Driver::FindShown("Modal_AllyMinionActivated/frame/body/Bottom/BtnOK")) {
                        driver_.Do("tap Modal_AllyMinionActivated/frame/body/Bottom/BtnOK");
                        driver_.Do("wait 0.5");
                    }
                    unitsUnlocked_ += Unlocked() - before;
                    continue;
                }
                auto* screen = Driver::FindShown(at);
                auto* unit = screen ? screen->Get<upgrades::AllyMinionStatUpgradeManager>() : nullptr;
                if (!unit) continue;
                const int upTo = LevelAnUnlockWants(unit->AllyMinionID());
                if (upTo == 0) continue;
                for (int round = 0; round < 30; ++round) {
                    const int before = allyLevels_;
                    TrainAlly(at, true, upTo);
                    TrainAlly(at, false, upTo);
                    if (allyLevels_ == before) break;
                }
            }
        }
    TrainEvenly();
    return Close("allies");
}

// A step's price climbs with the level, so a line trained evenly costs less than one champion,
// and the items each unit asks for differ, so the drops are used by all of them.
void Headquarters::TrainEvenly() {
    auto& slots = *AllyRecord().allyMinionSlotList;
    std::vector<bool> stuck(slots.size(), false);
    int shown = -1;
    for (int step = 0; step < kDeploySlots * 60; ++step) {
        int pick = -1, lowest = 0;
        for (int slot = 0; slot < kDeploySlots && slot < static_cast<int>(slots.size()); ++slot) {
            const auto& s = slots[static_cast<size_t>(slot)];
            if (s.isLock || stuck[static_cast<size_t>(slot)] || s.selectedID < 0) continue;
            auto [hp, att] = Levels(s.selectedID);
            if (pick < 0 || hp + att < lowest) pick = slot, lowest = hp + att;
        }
        if (pick < 0) return;
        if (pick != shown) {
            driver_.Do(fmt::format("tap SlotBox/Slot{}", pick));
            driver_.Do("wait 0.2");
            shown = pick;
        }
        const int id = slots[static_cast<size_t>(pick)].selectedID;
        std::string at;
        for (int panel = 1; panel <= 3 && at.empty(); ++panel) {
            auto path = fmt::format("Canvas/Contents/PanelView/Panels/AllyInfoPanel{}", panel);
            auto* screen = Driver::FindShown(path);
            auto* unit = screen ? screen->Get<upgrades::AllyMinionStatUpgradeManager>() : nullptr;
            if (unit && unit->AllyMinionID() == id) at = path;
        }
        const int before = allyLevels_;
        if (!at.empty()) {
            auto [hp, att] = Levels(id);
            const bool hpFirst = hp <= att;
            TrainAlly(at, hpFirst, (hpFirst ? hp : att) + 1);
            if (allyLevels_ == before) TrainAlly(at, !hpFirst, (hpFirst ? att : hp) + 1);
        }
        if (allyLevels_ == before) stuck[static_cast<size_t>(pick)] = true;
    }
}

void Headquarters::Forge(int skill, bool train) {
    const char* modal = train ? "Modal_CommTrainUpgrade" : "Modal_CommAttackUpgrade";
    driver_.Do(fmt::format("tap {}SkillList/Viewport/Content/Skill-{}", kSkillTab, skill));
    driver_.Do("wait 0.2");
    if (!driver_.Do(fmt::format("tap {}{}/BtnForge", kSkillTab, train ? "Train" : "Attack")).empty()) return;
    driver_.Do("wait 0.5");
    int failures = 0;
    while (failures < kForgeTriesAVisit) {
        if (!Driver::FindShown(std::string(modal) + "/frame/body/Bottom/BtnForge")) return;
        using Forge = upgrades::ModalCommSkillUpgradeManager;
        // The cost items: each one missing is mixed when it can be, else the forge waits.
        bool stocked = true;
        for (auto [slot, item] : {std::pair{1, Forge::item1Id}, std::pair{2, Forge::item2Id}})
            if (item >= 0 && inventory::ItemSlotListUtil::GetItemCount(item) == 0 &&
                !MixFrom(fmt::format("{}/frame/body/Info/Items/Item{}", modal, slot), item))
                stocked = false;
        if (!stocked) {
            ++forgeWaits_.items;
            break;
        }
        const int before = SkillLevels();
        const long long gold = Gold();
        const int item1 = inventory::ItemSlotListUtil::GetItemCount(Forge::item1Id);
        driver_.Do(fmt::format("tap {}/frame/body/Bottom/BtnForge", modal));
        driver_.Do("wait 0.5");
        // Refused (too little gold, or the skill at its top): nothing was paid.
        if (Gold() == gold && inventory::ItemSlotListUtil::GetItemCount(Forge::item1Id) == item1) {
            ++forgeWaits_.gold;
            break;
        }
        if (SkillLevels() > before)
            ++skillLevels_;
        else
            ++failures, ++forgeFailures_;
        // The result panel is dismissed; at the skill's top level that closes the forge too.
        for (auto* ok : {"/frame/body/Forge/Success/Result/BtnOK", "/frame/body/Forge/Fail/Result/BtnOK"})
            if (Driver::FindShown(modal + std::string(ok))) {
                driver_.Do(fmt::format("tap {}{}", modal, ok));
                driver_.Do("wait 0.3");
            }
    }
    if (Driver::FindShown(std::string(modal) + "/frame/btnClose")) {
        driver_.Do(fmt::format("tap {}/frame/btnClose", modal));
        driver_.Do("wait 0.3");
    }
}

std::string Headquarters::Skills() {
    if (auto problem = Open("btn01", "CommanderUpgrade"); !problem.empty()) return problem;
    // Empty skill slots are filled with the hardest-hitting skills not yet carried.
    auto& slots = *Cmd().skillSlots;
    if (std::find(slots.begin(), slots.end(), -1) != slots.end()) {
        driver_.Do("tap tabs/tabBtn3");
        driver_.Do("wait 0.5");
        std::vector<std::pair<float, int>> strongest;
        for (int id : Cmd().skillInfo.Keys())
            if (std::find(slots.begin(), slots.end(), id) == slots.end())
                strongest.push_back({Cmd().skillInfo[id].GetAttack(), id});
        std::sort(strongest.rbegin(), strongest.rend());
        auto* select = upgrades::CommanderSkillSelectManager::instance.Get();
        size_t next = 0;
        for (int i = 0; i < kSkillSlots && select && next < strongest.size(); ++i) {
            if ((*Cmd().skillSlots)[static_cast<size_t>(i)] != -1) continue;
            const int skill = strongest[next++].second;
            const auto& row =
                data::RowAt(data::GlobalState::unitCommanderSkillDatas, skill, "UnitCommanderSkill");
            const size_t box = static_cast<size_t>(row.SkillType) - 1;
            if (box >= select->boxes.size() || !select->boxes[box]) continue;
            driver_.Do(fmt::format("tap {}TopSkillBox/SkillSlotBox/Slot{}", kSelectTab, i));
            driver_.Do("wait 0.2");
            std::string boxPath = PathOf(&*select->boxes[box]);
            if (!driver_.Do("tap " + boxPath).empty()) {
                // Boxes low in the list are scrolled up into sight first.
                driver_.Do(fmt::format("drag {}SkillList/Viewport 0 300", kSelectTab));
                driver_.Do("wait 0.3");
                driver_.Do("tap " + boxPath);
            }
            driver_.Do("wait 0.3");
            if ((*Cmd().skillSlots)[static_cast<size_t>(i)] == skill) ++skillsEquipped_;
        }
    }
    // The carried skills are forged, attack and training by turns.
    driver_.Do("tap tabs/tabBtn2");
    driver_.Do("wait 0.5");
    for (int skill : *Cmd().skillSlots) {
        if (skill < 0) continue;
        Forge(skill, false);
        Forge(skill, true);
    }
    return Close("skills");
}

namespace {

// An item still missing for a step, down to the drops its recipe is short of.
void AddShort(int item, std::set<int>& out, int depth = 0) {
    using inventory::ItemSlotListUtil;
    if (item < 0 || depth > kMixDepth || ItemSlotListUtil::GetItemCount(item) > 0) return;
    if (ItemSlotListUtil::GetItemLevel(item) == "1") {
        out.insert(item);
        return;
    }
    const auto keys = ItemSlotListUtil::GetItemSlotKeys(item);
    const auto counts = ItemSlotListUtil::GetItemMixCntList(item);
    for (size_t i = 0; i < keys.size() && i < counts.size(); ++i) {
        auto row = data::GlobalState::itemInfoDic.find(keys[i]);
        if (row == data::GlobalState::itemInfoDic.end()) continue;
        if (ItemSlotListUtil::GetItemCount(row->second.ID) >= counts[i]) continue;
        if (ItemSlotListUtil::GetItemLevel(row->second.ID) == "1")
            out.insert(row->second.ID);
        else
            AddShort(row->second.ID, out, depth + 1);
    }
}

// The next row of an ally's side, when the side is not at its top.
template <class Row> const Row* NextRow(const std::vector<Row>& rows, int id) {
    const size_t next = static_cast<size_t>(id) + 1;
    if (next >= rows.size() || rows[next].AllyMinionID != rows[static_cast<size_t>(id)].AllyMinionID)
        return nullptr;
    return &rows[next];
}

} // namespace

std::set<int> Headquarters::Wanted() {
    std::set<int> out;
    auto& slot = data::GlobalState::savedSlot;
    if (!slot || !data::GlobalState::unitAllyMinionStat_HPDatas ||
        !data::GlobalState::unitAllyMinionStat_ATTDatas)
        return out;
    auto& stats = AllyRecord().statDic;
    for (auto& deploy : *AllyRecord().allyMinionSlotList) {
        if (deploy.isLock || !stats.ContainsKey(deploy.selectedID)) continue;
        const auto& unit = stats[deploy.selectedID];
        if (auto* hp = NextRow(*data::GlobalState::unitAllyMinionStat_HPDatas, unit.hpID))
            AddShort(hp->UpgradeItemID, out);
        if (auto* att = NextRow(*data::GlobalState::unitAllyMinionStat_ATTDatas, unit.attID))
            AddShort(att->UpgradeItemID, out);
    }
    for (int skill : *Cmd().skillSlots) {
        if (skill < 0 || !Cmd().skillInfo.ContainsKey(skill)) continue;
        const auto& info = Cmd().skillInfo[skill];
        if (auto row = upgrades::AttackRow(skill, info.attackLv + 1)) {
            AddShort(row->Item1ID, out);
            AddShort(row->Item2ID, out);
        }
        if (auto row = upgrades::TrainRow(skill, info.trainLv + 1)) {
            AddShort(row->Item1ID, out);
            AddShort(row->Item2ID, out);
        }
    }
    return out;
}

std::string Headquarters::Gamble() {
    // Gold that piles up while every step waits for a drop goes into the shop's machine, which
    // pulls a random upgrade item; the machine's finds are then used on the next visit.
    if (Gold() < kGamblePrice + kGambleKeep || Wanted().empty()) return {};
    if (auto problem = Open("btn05", "Shop"); !problem.empty()) return problem;
    driver_.Do("tap tabGold");
    driver_.Do("wait 0.5");
    while (Gold() >= kGamblePrice + kGambleKeep) {
        const long long before = Gold();
        if (!driver_.Do("tap board/Gold/btnGamble").empty()) break;
        driver_.Do("wait 1.5");
        for (auto* ok : {"Modal_ItemInfo/frame/body/btnOK", "Modal_ItemOrganize/frame/body/BtnOK"})
            if (Driver::FindShown(ok)) {
                driver_.Do(fmt::format("tap {}", ok));
                driver_.Do("wait 0.5");
            }
        if (Gold() >= before) break;
        ++gambles_;
    }
    return Close("shop");
}

std::string Headquarters::Bought() const {
    std::string out;
    out += fmt::format("bought: {} boxes opened, {} items mixed, {} pulls of the gold machine\n",
                       boxesOpened_, itemsMixed_, gambles_);
    out += fmt::format("bought: {} tactic levels (now", tacticLevels_);
    for (auto type : Cmd().tacticsInfo.Keys()) {
        const auto& info = Cmd().tacticsInfo[type];
        out += fmt::format(" {}:{}/{}", static_cast<int>(type), info.tacticsLv, info.tacticsMaxLv);
    }
    out += ")\n";
    out += fmt::format("bought: {} units unlocked, {} ally levels (now", unitsUnlocked_, allyLevels_);
    auto& stats = AllyRecord().statDic;
    auto& hp = *data::GlobalState::unitAllyMinionStat_HPDatas;
    auto& att = *data::GlobalState::unitAllyMinionStat_ATTDatas;
    for (int id : stats.Keys()) {
        const auto& s = stats[id];
        const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, id, "UnitAllyMinion");
        if (!s.isUnLock && row.UnLockID >= 0) continue;
        out += fmt::format(" {}:hp{}/att{}", id, hp[static_cast<size_t>(s.hpID)].Lv,
                           att[static_cast<size_t>(s.attID)].Lv);
    }
    out += fmt::format("), {} waits on items and {} on gold (most on", allyWaits_.items, allyWaits_.gold);
    std::vector<std::pair<int, int>> most;
    most.reserve(allyWaits_.on.size());
    for (auto [item, waits] : allyWaits_.on)
        most.push_back({waits, item});
    std::sort(most.rbegin(), most.rend());
    for (size_t i = 0; i < most.size() && i < 8; ++i)
        out += fmt::format(" {}x{}", most[i].second, most[i].first);
    out += ")\n";
    out += fmt::format("bought: {} skill levels, {} forge failures, {} skills equipped (now", skillLevels_,
                       forgeFailures_, skillsEquipped_);
    for (int id : Cmd().skillInfo.Keys()) {
        const auto& info = Cmd().skillInfo[id];
        const bool carried =
            std::find(Cmd().skillSlots->begin(), Cmd().skillSlots->end(), id) != Cmd().skillSlots->end();
        out += fmt::format(" {}{}:att{}/train{}", id, carried ? "*" : "", info.attackLv, info.trainLv);
    }
    out += fmt::format("), {} waits on items and {} on gold\n", forgeWaits_.items, forgeWaits_.gold);
    out += "holding:";
    if (data::GlobalState::itemItemInfoDatas)
        for (auto& item : *data::GlobalState::itemItemInfoDatas)
            if (int held = save::Inventory::GetItemQty(item.ID); held > 0)
                out += fmt::format(" {}x{}", item.ID, held);
    out += fmt::format(", {} gold, {} medals\n", Gold(), Medals());
    return out;
}

} // namespace drive
