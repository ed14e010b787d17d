/*
 * Runs a test battle on editable copies of the unit, shot-path and lane tables. Start fills the
 * unit and path copies from GlobalState; InitAllyMinionStat, InitEnemyMinionStat and Trajectory
 * turn them back into table-shaped rows. Edits arrive through the properties declared in Describe,
 * at the places picked by the cursor fields, and the reset and reconstruct commands then rebuild
 * or initialise the battle's pooled objects. While the claimed bench lives, storage writes are
 * held, and OnDestroy reads the records back before it releases them.
 */
#include "devtools/bench/BattleSandBoxManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "devtools/bench/SandBoxRules.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "save/LocalStorage.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/UserStatus.h"
#include "shell/slots/SlotRecords.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"

#include <map>
#include <type_traits>

namespace devtools {

using data::GlobalState;
using Bench = BattleSandBoxManager;

namespace {

// One value deep inside the bench, reached through the cursor fields. Reading one that the
// cursors do not reach shows a dash rather than failing: the inspector reads every frame.
template <class Pick> void Property(engine::Type<Bench>& type, const std::string& name, Pick pick) {
    using M = std::decay_t<decltype(pick(std::declval<Bench&>()))>;
    // The pick must return a reference, because the writer parses the text straight into what it
    // returns. The reader turns engine::Error into a dash, but the writer lets it through, so an
    // edit aimed at a missing slot fails visibly to its caller.
    type.Property(
        name,
        [pick](const Bench& bench) -> std::string {
            try {
                // The cast lets one pick serve both directions; on this side the value is just
                // formatted.
                return engine::Codec<M>::Format(pick(const_cast<Bench&>(bench)));
            } catch (const engine::Error&) {
                return "-";
            }
        },
        [pick](Bench& bench, std::string_view text) { engine::Codec<M>::Parse(text, pick(bench)); });
}

// Gives an empty name when no localisation service exists, so units can still be loaded without
// one.
std::string UnitText(int nameId) {
    auto* texts = common::LocalizationUtil::instance;
    return texts ? texts->GetUnitText(nameId) : std::string();
}

// The loaders read names in the player's language, so they need a settings record; a default one
// stands in only while none is loaded, so that the player's own is never replaced.
void EnsureSettings() {
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
}

// The index is tested while still signed: -1 turned into size_t would become a huge position. The
// error must stay an engine::Error, since that is the type the property reader catches.
template <class T> T& At(std::vector<T>& list, int i, const char* what) {
    if (i < 0 || i >= static_cast<int>(list.size()))
        throw engine::Error(fmt::format("the bench has no {} {}", what, i));
    return list[static_cast<size_t>(i)];
}

// The child pointers are gathered first, so that the destroying loop does not depend on the
// holder's own child list staying unchanged under it.
void DestroyChildren(engine::Object* holder) {
    if (!holder) return;
    std::vector<engine::Object*> children;
    for (auto& child : holder->Children())
        children.push_back(child.get());
    for (auto* child : children)
        engine::World::Get().Destroy(*child);
}

} // namespace

// The plain fields are the cursors, and the properties below resolve them anew on each read or
// write. Moving allySlot from 0 to 1 therefore makes the same "ally." names show another slot,
// with no data copied.
void BattleSandBoxManager::Describe(engine::Type<BattleSandBoxManager>& type) {
    type.Field("idx", &Bench::idx);
    type.Field("isStart", &Bench::isStart);
    type.Field("allySlot", &Bench::allySlot);
    type.Field("allyUnit", &Bench::allyUnit);
    type.Field("enemySlot", &Bench::enemySlot);
    type.Field("trajectory", &Bench::trajectory);
    type.Field("laneSide", &Bench::laneSide);
    type.Field("lane", &Bench::lane);

    // The ally slot and group member the cursors pick.
    Property(type, "ally.selectedID", [](Bench& b) -> int& {
        if (b.allySlot < 0 || b.allySlot >= static_cast<int>(b.allyUnitSlots.size()))
            throw engine::Error("no such ally slot");
        return b.allyUnitSlots[static_cast<size_t>(b.allySlot)].selectedID;
    });
    Property(type, "ally.panelIDs", [](Bench& b) -> std::vector<int>& {
        if (b.allySlot < 0 || b.allySlot >= static_cast<int>(b.allyUnitSlots.size()))
            throw engine::Error("no such ally slot");
        return b.allyUnitSlots[static_cast<size_t>(b.allySlot)].panelIDs;
    });
    Property(type, "ally.UnitId", [](Bench& b) -> int& { return b.AllyEntry().UnitId; });
    Property(type, "ally.UnitLevel", [](Bench& b) -> int& { return b.AllyEntry().UnitLevel; });
    // clang-format off
#define KV_ALLY(name) Property(type, "ally." #name, [](Bench& b) -> auto& { return b.AllyEntry().minionData.name; });
    // The macro uses one word for both the label and the member: KV_ALLY(FP) declares "ally.FP"
    // and reaches minionData.FP. Renaming a member thus also renames its property.
    KV_ALLY(NameID)
    KV_ALLY(UnitName)
    KV_ALLY(PrfName)
    KV_ALLY(GenRow)
    KV_ALLY(HandSignalID)
    KV_ALLY(MainProjSight)
    KV_ALLY(MainProjectileID)
    KV_ALLY(MainTrajectoryID)
    KV_ALLY(SubProjSight)
    KV_ALLY(SubProjectileID)
    KV_ALLY(SubTrajectoryID)
    KV_ALLY(DebuffID)
    KV_ALLY(ArmorTypeID)
    KV_ALLY(ExtraSkillID1)
    KV_ALLY(ExtraSkillID2)
    KV_ALLY(SplashDamageRate)
    KV_ALLY(RegenTime)
    KV_ALLY(WalkSpeed)
    KV_ALLY(FP)
    KV_ALLY(AllyMinionCount)
    KV_ALLY(AttCoolTime)
#undef KV_ALLY
#define KV_ATT(name) Property(type, "ally." #name, [](Bench& b) -> auto& { return b.AllyEntry().minionAttData.name; });
    KV_ATT(MainProjDamage)
    KV_ATT(SubProjDamage)
    KV_ATT(KnockbackAmount)
    KV_ATT(StunTime)
    KV_ATT(DebuffDamage)
#undef KV_ATT
    Property(type, "ally.HP", [](Bench& b) -> auto& { return b.AllyEntry().minionHpData.HP; });
    Property(type, "ally.Defence", [](Bench& b) -> auto& { return b.AllyEntry().minionHpData.Defence; });

    // The enemy slot the cursor picks.
    Property(type, "enemy.selectedID", [](Bench& b) -> auto& { return b.EnemyEntry().selectedID; });
    // An enemy's name and level sit on the slot itself, whereas an ally's sit in the entry picked
    // within the slot.
    Property(type, "enemy.UnitName", [](Bench& b) -> auto& { return b.EnemyEntry().UnitName; });
    Property(type, "enemy.UnitLevel", [](Bench& b) -> auto& { return b.EnemyEntry().UnitLevel; });
#define KV_ENEMY(name) Property(type, "enemy." #name, [](Bench& b) -> auto& { return b.EnemyEntry().minionData.name; });
    KV_ENEMY(NameID)
    KV_ENEMY(PrfName)
    KV_ENEMY(PrfDie)
    KV_ENEMY(ProjSight)
    KV_ENEMY(GenRow)
    KV_ENEMY(NotDebuffType)
    KV_ENEMY(TargetTypeID)
    KV_ENEMY(ProjectileID)
    KV_ENEMY(TrajectoryID)
    KV_ENEMY(SplashDamageRate)
    KV_ENEMY(ArmorTypeID)
    KV_ENEMY(IsAir)
    KV_ENEMY(AttCoolTime)
#undef KV_ENEMY
#define KV_STAT(name) Property(type, "enemy." #name, [](Bench& b) -> auto& { return b.EnemyEntry().minionStat.name; });
    KV_STAT(WalkSpeed)
    KV_STAT(HP)
    KV_STAT(Damage)
    KV_STAT(KnockbackAmount)
#undef KV_STAT
#define KV_PATH(name) Property(type, "trajectory." #name, [](Bench& b) -> auto& { return b.TrajectoryEntry().name; });
    KV_PATH(ID)
    KV_PATH(Trajectory)
    KV_PATH(Speed)
    KV_PATH(Angle)
    KV_PATH(Width)
    KV_PATH(Height)
#undef KV_PATH
    // clang-format on
    Property(type, "lane.type", [](Bench& b) -> auto& { return b.LaneEntry().type; });
    Property(type, "lane.y", [](Bench& b) -> auto& { return b.LaneEntry().y; });
    Property(type, "lane.z", [](Bench& b) -> auto& { return b.LaneEntry().z; });

    type.Operation("SetTrajectoryData", &Bench::SetTrajectoryData);
    type.Operation("SetSlotUnitList", &Bench::SetSlotUnitList);
    type.Operation("SetCustomSlotUnit", &Bench::SetCustomSlotUnit);
    type.Operation("UpdateUnitPos", &Bench::UpdateUnitPos);
    type.Operation("SetBattleSceneUnitPos", &Bench::SetBattleSceneUnitPos);
    type.Operation("BattleManagerReset", &Bench::BattleManagerReset);
    type.Operation("AllyMinionReconstruct", &Bench::AllyMinionReconstruct);
    type.Operation("EnemyMinionReconstruct", &Bench::EnemyMinionReconstruct);
}

// The bench's battle plays on the records in memory only: its writes are held, and when it goes
// the records are read back from the files it left alone, so nothing a test battle paid, spent or
// cleared stays with the player.
void BattleSandBoxManager::Awake() {
    // A bench that fails the claim leaves before it touches shared state. OnDestroy makes the
    // matching test, so the removal of such a copy neither releases the held writes nor unhooks
    // the bench in use.
    if (!engine::ClaimInstance(instance, this)) return;
    units::SandBox::instance = this;
    save::LocalStorage::writesHeld = true;
}

void BattleSandBoxManager::OnDestroy() {
    if (instance.Get() != this) return;
    instance = nullptr;
    // Cleared just when it still points here, so another holder of the hook would keep its place.
    if (units::SandBox::instance == this) units::SandBox::instance = nullptr;
    // Records whose files are missing are made afresh as they are read back, and stay unwritten
    // as they were before the bench.
    ReadRecordsBack();
    save::LocalStorage::writesHeld = false;
}

void BattleSandBoxManager::ReadRecordsBack() {
    // With nothing loaded there are no records to restore. A record that cannot be loaded leaves
    // the one in memory as it is.
    if (!GlobalState::isLoaded) return;
    if (auto user = save::UserStatus::Load()) GlobalState::userStatus = user;
    if (auto loaded = save::SavedSlotInfoList::Load()) {
        // The loaded data goes into a fresh list that then replaces the shared one, so the
        // published list is complete from the moment it is visible.
        auto list = std::make_shared<save::SavedSlotInfoList>();
        list->SetData(loaded);
        GlobalState::savedSlotInfoList = list;
    }
    // Done last, when the user status and slot list have been restored, and skipped unless a slot
    // was in play.
    if (GlobalState::savedSlot && GlobalState::currentSaveSlotId >= 0)
        shell::PutSavedSlotInPlay(GlobalState::currentSaveSlotId);
}

// Battle and Factory are called here for their side effects: they cache the two scene objects and
// throw if either is missing, which ends Start before any copy is filled. Lanes are not filled
// here; SetUnitPos and SetBattleSceneUnitPos do that.
void BattleSandBoxManager::Start() {
    engine::LogInfo("> Start");
    Battle();
    Factory();
    SetTrajectoryData();
    // The battle pools the bench's units in this same frame, before the factory asks for the
    // slots, so they are built here already; the factory's request builds them again alike.
    SetSlotUnitList();
}

// The static instance is preferred, and a search of the world covers the time when it is not set.
// The result is kept in bm, so the search is not repeated while that reference holds.
battle::BattleManager& BattleSandBoxManager::Battle() {
    if (!bm)
        bm = battle::BattleManager::instance ? battle::BattleManager::instance.Get()
                                             : engine::World::Get().FindComponent<battle::BattleManager>();
    if (!bm) throw engine::Error("the bench finds no battle in its scene");
    return *bm;
}

// Found and cached in the same way as the battle, with its own error when the scene has no
// factory.
battle::ObjectGenerate& BattleSandBoxManager::Factory() {
    if (!ug)
        ug = battle::ObjectGenerate::instance ? battle::ObjectGenerate::instance.Get()
                                              : engine::World::Get().FindComponent<battle::ObjectGenerate>();
    if (!ug) throw engine::Error("the bench finds no object factory in its scene");
    return *ug;
}

// The list is emptied before the table is checked, so without a table it stays empty and
// Trajectory throws for any position. Running this again discards edits made to the paths.
void BattleSandBoxManager::SetTrajectoryData() {
    trajectories.clear();
    if (!GlobalState::unitTrajectoryDatas) return;
    for (const auto& row : sandbox::TrajectoryList(*GlobalState::unitTrajectoryDatas))
        trajectories.push_back({row.ID, row.Trajectory, row.Speed, row.Angle, row.Width, row.Height});
}

// Fills the battle's lane maps and the bench's editable list from the same rows, so both start out
// equal. The ally side goes in at index 0 and the enemy side at 1, which are the values laneSide
// picks. Should a lane type appear twice, the maps keep the later row while the list holds both.
// isStart is false while this runs.
void BattleSandBoxManager::SetUnitPos() {
    engine::LogInfo("> SetUnitPos");
    isStart = false;
    battle::BattleManager& battle = Battle();
    battle.allyGenPosY.clear();
    battle.enemyGenPosY.clear();
    GenPosInfo ally{GenPosInfo::UnitType::Ally, {}}, enemy{GenPosInfo::UnitType::Enemy, {}};
    if (GlobalState::unitGenRowDatas) {
        const auto lanes = sandbox::LanesOf(*GlobalState::unitGenRowDatas);
        for (const auto& l : lanes.ally) {
            battle.allyGenPosY[l.type] = {l.y, l.z};
            ally.pos.push_back({l.type, l.y, l.z});
        }
        for (const auto& l : lanes.enemy) {
            battle.enemyGenPosY[l.type] = {l.y, l.z};
            enemy.pos.push_back({l.type, l.y, l.z});
        }
    }
    genPosInfo = {ally, enemy};
    isStart = true;
}

// Passing true reloads the slots from the tables first and so loses edits; BattleManagerReset
// passes false to keep them. Negative ids count as empty slots, and try_emplace keeps one entry
// per unit: selected ids 4, 4 and -1 leave the single pair 4 to 0.
void BattleSandBoxManager::SetCustomSlotUnit(bool start) {
    engine::LogInfo("> SetCustomSlotUnit / [isStart] : {0}", start);
    if (start) SetSlotUnitList();
    battle::ObjectGenerate& factory = Factory();
    factory.allyForwardDict.clear();
    factory.enemyForwardDict.clear();
    for (int id : AllySlotUnitIds())
        if (id >= 0) factory.allyForwardDict.try_emplace(id, 0);
    for (int id : EnemySlotUnitIds())
        if (id >= 0) factory.enemyForwardDict.try_emplace(id, 0);
}

// Refills both sides at level 1 and drops earlier edits. Ally slots beyond the number of groups
// stay at their defaults, and each filled slot starts with its group's origin as the selected
// unit. Enemy slots follow the table: three rows give slots with ids 0, 1 and 2.
void BattleSandBoxManager::SetSlotUnitList() {
    engine::LogInfo("> SetSlotUnitList");
    const auto groups = GlobalState::unitAllyMinionsDatas
                            ? sandbox::GroupUnits(*GlobalState::unitAllyMinionsDatas, allyUnitSlots.size())
                            : std::vector<sandbox::UnitGroup>{};
    for (size_t i = 0; i < allyUnitSlots.size(); ++i) {
        AllyUnitSlot& slot = allyUnitSlots[i];
        slot = {};
        if (i >= groups.size()) continue;
        slot.selectedID = groups[i].origin;
        slot.panelIDs = groups[i].ids;
        for (int id : groups[i].ids)
            slot.stats.push_back(LoadAllyMinionFromGoogleSheet(id, 1));
    }
    enemyUnitSlots.clear();
    if (!GlobalState::unitEnemyMinionDatas) return;
    for (int k = 0; k < static_cast<int>(GlobalState::unitEnemyMinionDatas->size()); ++k)
        enemyUnitSlots.push_back(LoadEnemyMinionFromGoogleSheet(k, 1));
}

// Answers for the unit a slot has selected, not for every member of its group. If a slot selects 7
// and holds 6, 7 and 8, asking for 7 finds its entry, while asking for 8 throws unless another
// slot selects it. The outputs are assigned at the end, so that error leaves the caller's rows
// untouched.
void BattleSandBoxManager::InitAllyMinionStat(int unitId, data::UnitAllyMinionData& unit,
                                              data::UnitAllyMinionStat_ATTData& att,
                                              data::UnitAllyMinionStat_HPData& hp) {
    const CustomizedAllyMinion* entry = nullptr;
    for (const auto& slot : allyUnitSlots) {
        if (slot.selectedID != unitId) continue;
        for (const auto& s : slot.stats)
            if (s.UnitId == unitId) entry = &s;
        break;
    }
    if (!entry) throw engine::Error(fmt::format("no bench slot deploys ally unit {}", unitId));
    const auto& d = entry->minionData;
    // Built from an empty row, so members not copied below, such as NameID, keep the row type's
    // defaults.
    data::UnitAllyMinionData u;
    u.ID = unitId;
    u.GenRow = d.GenRow;
    u.HandSignalID = d.HandSignalID;
    // The bench holds a sight range as one pair, with x as the minimum and y as the maximum; the
    // loader packs it the same way round.
    u.MainProjSightMin = d.MainProjSight.x;
    u.MainProjSightMax = d.MainProjSight.y;
    u.SubProjSightMin = d.SubProjSight.x;
    u.SubProjSightMax = d.SubProjSight.y;
    u.MainProjectileID = static_cast<int>(d.MainProjectileID);
    u.MainTrajectoryID = d.MainTrajectoryID;
    u.SubProjectileID = static_cast<int>(d.SubProjectileID);
    u.SubTrajectoryID = d.SubTrajectoryID;
    u.DebuffID = static_cast<int>(d.DebuffID);
    // Armour is text on the bench, written by ArmourText at loading, and has to become an id again
    // for the row.
    u.ArmorTypeID = sandbox::ArmourId(d.ArmorTypeID);
    u.ExtraSkillID1 = static_cast<int>(d.ExtraSkillID1);
    u.ExtraSkillID2 = static_cast<int>(d.ExtraSkillID2);
    u.SplashDamageRate = d.SplashDamageRate;
    u.RegenTime = d.RegenTime;
    u.WalkSpeed = d.WalkSpeed;
    u.FP = d.FP;
    u.AllyMinionCount = d.AllyMinionCount;
    u.AttCoolTime = d.AttCoolTime;
    u.PrfName = d.PrfName;
    data::UnitAllyMinionStat_ATTData a;
    a.KnockbackAmount = entry->minionAttData.KnockbackAmount;
    a.MainProjDamage = entry->minionAttData.MainProjDamage;
    a.DebuffDamage = entry->minionAttData.DebuffDamage;
    a.SubProjDamage = entry->minionAttData.SubProjDamage;
    a.StunTime = entry->minionAttData.StunTime;
    data::UnitAllyMinionStat_HPData h;
    h.HP = entry->minionHpData.HP;
    h.Defence = entry->minionHpData.Defence;
    unit = std::move(u);
    att = a;
    hp = h;
}

// The first slot with the wanted id wins, so if an edit gives two slots the same selectedID, the
// later one is not consulted. As with allies, the outputs are written after the slot is found and
// the rows are complete.
void BattleSandBoxManager::InitEnemyMinionStat(int unitId, data::UnitEnemyMinionData& unit,
                                               data::UnitEnemyMinionStatData& stat) {
    const EnemyUnitSlot* slot = nullptr;
    for (const auto& s : enemyUnitSlots)
        if (s.selectedID == unitId) {
            slot = &s;
            break;
        }
    if (!slot) throw engine::Error(fmt::format("no bench slot holds enemy unit {}", unitId));
    const auto& d = slot->minionData;
    data::UnitEnemyMinionData u;
    u.ID = unitId;
    u.PrfName = d.PrfName;
    u.PrfDie = d.PrfDie;
    u.SightMin = d.ProjSight.x;
    u.SightMax = d.ProjSight.y;
    u.GenRow = d.GenRow;
    u.NotDebuffType = static_cast<int>(d.NotDebuffType);
    u.TargetTypeID = d.TargetTypeID;
    u.ProjectileID = static_cast<int>(d.ProjectileID);
    u.TrajectoryID = d.TrajectoryID;
    u.SplashDamageRate = d.SplashDamageRate;
    u.ArmorTypeID = sandbox::ArmourId(d.ArmorTypeID);
    u.IsAir = d.IsAir;
    u.AttCoolTime = d.AttCoolTime;
    data::UnitEnemyMinionStatData s;
    s.WalkSpeed = slot->minionStat.WalkSpeed;
    s.Hp = slot->minionStat.HP;
    s.Damage = slot->minionStat.Damage;
    s.KnockbackAmount = slot->minionStat.KnockbackAmount;
    unit = std::move(u);
    stat = s;
}

// Empty slots are kept in the result with their negative ids, so that position i still means slot
// i. Callers that want real units must filter, as SetCustomSlotUnit does.
std::vector<int> BattleSandBoxManager::AllySlotUnitIds() const {
    std::vector<int> ids;
    ids.reserve(allyUnitSlots.size());
    for (const auto& slot : allyUnitSlots)
        ids.push_back(slot.selectedID);
    return ids;
}

// Keeps slot order and negative ids, like the ally list.
std::vector<int> BattleSandBoxManager::EnemySlotUnitIds() const {
    std::vector<int> ids;
    ids.reserve(enemyUnitSlots.size());
    for (const auto& slot : enemyUnitSlots)
        ids.push_back(slot.selectedID);
    return ids;
}

// The argument is a place in the bench's list, not the path's ID. The row is returned by value, so
// a later edit shows up just in rows asked for afterwards.
data::UnitTrajectoryData BattleSandBoxManager::Trajectory(int position) const {
    if (position < 0 || position >= static_cast<int>(trajectories.size()))
        throw engine::Error(fmt::format("the bench has no shot path at {}", position));
    const auto& t = trajectories[static_cast<size_t>(position)];
    data::UnitTrajectoryData row;
    row.ID = t.ID;
    row.Trajectory = t.Trajectory;
    row.Speed = t.Speed;
    row.Angle = t.Angle;
    row.Width = t.Width;
    row.Height = t.Height;
    return row;
}

// Pushes the edited lanes into the battle. Each side's map is replaced whole, so a lane absent
// from the list disappears from the battle too, and of two entries with one type the later wins. A
// side not present in genPosInfo keeps its map. The reset follows once the new lanes are in place.
void BattleSandBoxManager::UpdateUnitPos() {
    engine::LogInfo("> UpdateUnitPos");
    battle::BattleManager& battle = Battle();
    for (const auto& info : genPosInfo) {
        std::map<data::GenRowEnumData, battle::BattleManager::GenPosYZ> lanes;
        for (const auto& p : info.pos)
            lanes[p.type] = {p.y, p.z};
        (info.unitType == GenPosInfo::UnitType::Ally ? battle.allyGenPosY : battle.enemyGenPosY) = lanes;
    }
    BattleManagerReset();
}

// Works in the opposite direction to UpdateUnitPos: the battle sets its own lanes and the bench
// copies them. The list is left with the ally side alone, so laneSide 1 reaches nothing until
// SetUnitPos fills both sides again.
void BattleSandBoxManager::SetBattleSceneUnitPos() {
    engine::LogInfo("> SetBattleSceneUnitPos");
    battle::BattleManager& battle = Battle();
    battle.SetUnitPos();
    GenPosInfo ally{GenPosInfo::UnitType::Ally, {}};
    for (const auto& [row, at] : battle.allyGenPosY)
        ally.pos.push_back({row, at.y, at.z});
    genPosInfo = {ally};
}

// Empties the battle's pools and has them filled again. The dictionaries are cleared before the
// pooled objects are destroyed, so no pool entry is left referring to an object on its way out.
void BattleSandBoxManager::BattleManagerReset() {
    engine::LogInfo("> BattleManagerReset");
    battle::BattleManager& battle = Battle();
    battle.allyDict = {};
    battle.enemyDict = {};
    battle.bulletDict = {};
    battle.ripDict = {};
    battle.floatDmgDict = {};
    battle.splashDict = {};
    for (auto* holder : {battle.bulletPoolBox.Get(), battle.allyPoolBox.Get(), battle.enemyPoolBox.Get(),
                         battle.ripPoolBox.Get(), battle.floatDmgPoolBox.Get(), battle.splashPoolBox.Get()})
        DestroyChildren(holder);
    // The routine is started on the battle component rather than on the bench, so it belongs to
    // the battle.
    battle.StartRoutine(battle.SetPool());
    // False keeps the edited slots; true would load them from the tables again and undo the edits
    // being tried.
    SetCustomSlotUnit(false);
    AllyMinionReconstruct(false);
}

// With true, each entry is loaded again by its own UnitId and UnitLevel: setting the level to 5
// and running this gives the level 5 values, and other edits are lost. Pooled objects are not
// touched in that mode. With false, the entries stay and their pooled objects are initialised
// again.
void BattleSandBoxManager::AllyMinionReconstruct(bool isApplyGoogleSheet) {
    for (auto& slot : allyUnitSlots) {
        if (slot.selectedID < 0) continue;
        for (auto& entry : slot.stats) {
            if (isApplyGoogleSheet) {
                entry = LoadAllyMinionFromGoogleSheet(entry.UnitId, entry.UnitLevel);
                continue;
            }
            // Pools are looked up by prefab name, so an entry whose PrfName matches no pool is
            // passed over without an error.
            auto pool = Battle().allyDict.find(entry.minionData.PrfName);
            if (pool == Battle().allyDict.end()) continue;
            for (auto& copy : pool->second) {
                engine::Object* o = copy.Get();
                if (!o) continue;
                // The officer component is tried first, and an object that has it does not also
                // get the ally component's Init.
                if (auto* officer = o->Get<units::TechnicalOfficerManager>())
                    officer->Init();
                else if (auto* ally = o->Get<units::AllyMinionBattleManager>())
                    ally->Init();
            }
        }
    }
}

// Has the same two modes as the ally version, but reloads from selectedID and UnitLevel on the
// slot. Editing either and passing true therefore swaps in another unit or another level.
void BattleSandBoxManager::EnemyMinionReconstruct(bool isApplyGoogleSheet) {
    for (auto& slot : enemyUnitSlots) {
        if (slot.selectedID < 0) continue;
        if (isApplyGoogleSheet) {
            slot = LoadEnemyMinionFromGoogleSheet(slot.selectedID, slot.UnitLevel);
            continue;
        }
        auto pool = Battle().enemyDict.find(slot.minionData.PrfName);
        if (pool == Battle().enemyDict.end()) continue;
        for (auto& copy : pool->second)
            if (engine::Object* o = copy.Get())
                if (auto* enemy = o->Get<units::EnemyMinionBattleManager>()) enemy->Init();
    }
}

// Builds one entry from three tables: the unit's row, its attack row and its HP row, the last two
// matched by unit and level. A missing attack or HP row is logged and leaves that part at its
// defaults, so the entry is still returned and can be edited by hand.
BattleSandBoxManager::CustomizedAllyMinion BattleSandBoxManager::LoadAllyMinionFromGoogleSheet(int unitId,
                                                                                               int Lv) {
    EnsureSettings();
    CustomizedAllyMinion entry;
    entry.UnitId = unitId;
    entry.UnitLevel = Lv;
    const auto& row = data::RowAt(GlobalState::unitAllyMinionsDatas, unitId, "UnitAllyMinion");
    auto& d = entry.minionData;
    d.NameID = row.NameID;
    d.UnitName = UnitText(row.NameID);
    d.PrfName = row.PrfName;
    d.GenRow = row.GenRow;
    d.HandSignalID = row.HandSignalID;
    d.MainProjSight = {row.MainProjSightMin, row.MainProjSightMax};
    // The table holds these ids as plain numbers; the enum type is for the bench's side, and
    // InitAllyMinionStat casts them back.
    d.MainProjectileID = static_cast<data::ProjectileTypeEnumData>(row.MainProjectileID);
    d.MainTrajectoryID = row.MainTrajectoryID;
    d.SubProjSight = {row.SubProjSightMin, row.SubProjSightMax};
    d.SubProjectileID = static_cast<data::ProjectileTypeEnumData>(row.SubProjectileID);
    d.SubTrajectoryID = row.SubTrajectoryID;
    d.DebuffID = static_cast<data::DebuffTypeEnumData>(row.DebuffID);
    d.ArmorTypeID = sandbox::ArmourText(row.ArmorTypeID);
    d.ExtraSkillID1 = static_cast<data::ExtraSkillTypeEnumData>(row.ExtraSkillID1);
    d.ExtraSkillID2 = static_cast<data::ExtraSkillTypeEnumData>(row.ExtraSkillID2);
    d.SplashDamageRate = row.SplashDamageRate;
    d.RegenTime = row.RegenTime;
    d.WalkSpeed = row.WalkSpeed;
    d.FP = row.FP;
    d.AllyMinionCount = row.AllyMinionCount;
    d.AttCoolTime = row.AttCoolTime;
    const data::UnitAllyMinionStat_ATTData* att = nullptr;
    // The scan does not stop at a match, so if two rows share unit and level, the later one is
    // used.
    if (GlobalState::unitAllyMinionStat_ATTDatas)
        for (const auto& r : *GlobalState::unitAllyMinionStat_ATTDatas)
            if (r.AllyMinionID == unitId && r.Lv == Lv) att = &r;
    if (att)
        entry.minionAttData = {att->MainProjDamage, att->SubProjDamage, att->KnockbackAmount, att->StunTime,
                               att->DebuffDamage};
    else
        engine::LogError("[{}] 에 해당 공격데이터는 없어요", d.UnitName);
    const data::UnitAllyMinionStat_HPData* hp = nullptr;
    if (GlobalState::unitAllyMinionStat_HPDatas)
        for (const auto& r : *GlobalState::unitAllyMinionStat_HPDatas)
            if (r.AllyMinionID == unitId && r.Lv == Lv) hp = &r;
    if (hp)
        entry.minionHpData = {hp->HP, hp->Defence};
    else
        engine::LogError("[{}] 에 해당 HP데이터는 없어요", d.UnitName);
    return entry;
}

// Here one table holds all of an enemy's level-dependent values, so a missing level leaves the
// whole minionStat at its defaults while the rest of the slot is filled.
BattleSandBoxManager::EnemyUnitSlot BattleSandBoxManager::LoadEnemyMinionFromGoogleSheet(int unitId, int Lv) {
    EnsureSettings();
    EnemyUnitSlot slot;
    slot.selectedID = unitId;
    slot.UnitLevel = Lv;
    const auto& row = data::RowAt(GlobalState::unitEnemyMinionDatas, unitId, "UnitEnemyMinion");
    slot.UnitName = UnitText(row.NameID);
    auto& d = slot.minionData;
    d.NameID = row.NameID;
    d.PrfName = row.PrfName;
    d.PrfDie = row.PrfDie;
    d.ProjSight = {row.SightMin, row.SightMax};
    d.GenRow = row.GenRow;
    d.NotDebuffType = static_cast<data::DebuffTypeEnumData>(row.NotDebuffType);
    d.TargetTypeID = row.TargetTypeID;
    d.ProjectileID = static_cast<data::ProjectileTypeEnumData>(row.ProjectileID);
    d.TrajectoryID = row.TrajectoryID;
    d.SplashDamageRate = row.SplashDamageRate;
    d.ArmorTypeID = sandbox::ArmourText(row.ArmorTypeID);
    d.IsAir = row.IsAir;
    d.AttCoolTime = row.AttCoolTime;
    const data::UnitEnemyMinionStatData* stat = nullptr;
    if (GlobalState::unitEnemyMinionStatDatas)
        for (const auto& r : *GlobalState::unitEnemyMinionStatDatas)
            if (r.EnemyMinionID == unitId && r.Level == Lv) stat = &r;
    if (stat)
        slot.minionStat = {stat->WalkSpeed, stat->Hp, stat->Damage, stat->KnockbackAmount};
    else
        // Most enemies first appear above level 1, so a bench filled at level 1 meets this often;
        // it is a note for the designer (set the slot's level and reload), not a fault of the game.
        engine::LogWarning("적군 [{}] 에 해당 스탯 데이터는 없어요", slot.UnitName);
    return slot;
}

// Two cursors are resolved in turn: allySlot 2 with allyUnit 1 gives the second entry of the third
// slot. The reference points into the bench's own list, so it must not be kept across a call to
// SetSlotUnitList, which rebuilds the slots.
BattleSandBoxManager::CustomizedAllyMinion& BattleSandBoxManager::AllyEntry() {
    if (allySlot < 0 || allySlot >= static_cast<int>(allyUnitSlots.size()))
        throw engine::Error("no such ally slot");
    return At(allyUnitSlots[static_cast<size_t>(allySlot)].stats, allyUnit, "ally entry");
}

// One cursor is enough here, as an enemy slot holds a single unit.
BattleSandBoxManager::EnemyUnitSlot& BattleSandBoxManager::EnemyEntry() {
    return At(enemyUnitSlots, enemySlot, "enemy slot");
}

BattleSandBoxManager::TrajectoryData& BattleSandBoxManager::TrajectoryEntry() {
    return At(trajectories, trajectory, "shot path");
}

// The side is checked before the lane, so the error tells which of the two cursors is out of
// range.
BattleSandBoxManager::GenPosInfo::Pos& BattleSandBoxManager::LaneEntry() {
    return At(At(genPosInfo, laneSide, "lane side").pos, lane, "lane");
}

} // namespace devtools
