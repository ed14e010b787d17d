/*
 * Turns HUD input, clip events and trigger contacts into the commander's movement, skills and hit
 * points during a battle. Awake gathers the figure's parts, Start loads its stats from the
 * selected commander's row and the slot, and FixedUpdate then walks it and watches for released
 * holds. A mana skill runs through AttackSkillAction, which pays and starts the clip, then through
 * clip events that create the skill's objects for currentSkillType, and EndManaSkill reopens the
 * lock. The battle manager's clock is shared by all of this: once it reads End, walking, hits and
 * regeneration stop. Die, SetTimeoutStatus and Victory each test for a final state first, so a
 * decided battle is not decided again.
 */
#include "battle/commander/PlayerManager.h"

#include "battle/commander/BattleCommanderSkillManager.h"
#include "battle/camera/BattleCameraManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "engine/scene/StaticInstance.h"
#include "units/base/EbaseManager.h"
#include "units/common/HitRules.h"
#include "units/common/SplashObjectManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"
#include "units/boss/BulletBossProjectile.h"
#include "units/common/UnitCommon.h"
#include "battle/commander/SkillRules.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/hud/HPManager.h"
#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"

#include <cmath>

namespace battle {

using T = data::SkillTypeEnumData;

namespace {
// Effect sound keys the commander plays.
constexpr int kMissionFail = 19, kMissionSuccess = 20, kUnitHalt = 99, kCapGun = 100, kGreatsword = 101,
              kPushKick = 102, kFlashGrenadeThrow = 103, kGritEndure = 105, kPoisonSlingThrow = 106,
              kLightningBowFire = 108, kPrecisionShot = 110, kAssaultRifle = 111, kRocketBazookaFire = 112,
              kMolotovThrow = 113, kThunderHammer = 115, kFlamethrower = 116, kAngerGreatsword = 117,
              kAngerAutocannon = 118, kAngerBarrage = 119;

// Returns -1 for a type without a shot sound here, and CallBullet then stays silent. PoisonSling
// falls into that case because AttackSkillAction already plays its sound when the cast begins.
int ShotSound(T type) {
    switch (type) {
    case T::LionRevolver:
        return kCapGun;
    case T::FlashGrenade:
        return kFlashGrenadeThrow;
    case T::LightningBow:
        return kLightningBowFire;
    case T::PrecisionShot:
        return kPrecisionShot;
    case T::AssaultRifle:
        return kAssaultRifle;
    case T::RocketBazooka:
        return kRocketBazookaFire;
    case T::Molotov:
        return kMolotovThrow;
    default:
        return -1;
    }
}

// Can be null, so callers test the result. Each helper below picks its own answer for that case.
BattleManager* Bm() {
    return BattleManager::instance.Get();
}
// Without a battle manager the clock counts as still running, so movement and regeneration are not
// blocked.
bool ClockEnded() {
    BattleManager* bm = Bm();
    return bm && bm->battleTimeState == ClockState::End;
}
bool IsFood() {
    BattleManager* bm = Bm();
    return bm && bm->isFood;
}
void Sound(int key) {
    BattleServices::Sfx(static_cast<data::SFXKeyEnumData>(key));
}
void Shake() {
    if (auto* camera = BattleCameraManager::instance.Get()) camera->OnShake(0.5f, 0.05f);
}
// Reports to the sub-missions after each change of hit points by a contact, heals included. Food
// battles are left out.
void CheckCommanderHp() {
    if (IsFood()) return;
    if (auto* missions = SubMissionManager::instance.Get()) missions->CommHPClear(false);
}
// Ending the clock is what makes UpdateMove, SetCollision and CoAddHp stop, so each of the three
// battle endings calls it.
void EndClock() {
    if (BattleManager* bm = Bm()) bm->battleTimeState = ClockState::End;
}
// The template of the one boss shot that shoves the commander back.
constexpr std::string_view kBumperShot = "boss_05_bumper";
// The enemy side is beaten: the boss is dead, or without a boss the base has no HP left.
bool EnemyBeaten() {
    // With a boss present only its death counts and the base's hit points are ignored. With
    // neither a boss nor a base the answer is false, so hits still land.
    if (BattleServices::Boss()) return BattleServices::Get().bossDead && BattleServices::Get().bossDead();
    units::EbaseManager* base = units::EbaseManager::instance;
    return base && base->currentHP <= 0;
}

// Falls back to row 0 when there is no battle manager. The reference points into the global table,
// and Start copies the row out of it.
const data::UnitCommanderData& SelectedCommanderRow() {
    BattleManager* bm = Bm();
    return data::RowAt(data::GlobalState::unitCommanderDatas, bm ? bm->slot.selectedCommanderIdx : 0,
                       "UnitCommander");
}
} // namespace

// Reads nothing from the PlayerManager itself, so it can be called for a row before or without a
// commander in the scene.
PlayerManager::Stats LoadCommanderStats(const data::UnitCommanderData& row) {
    // Each value is the slot's tactic stat; the row's own column stands in for a tactic the
    // record does not hold.
    using K = data::TacticsTypeEnumData;
    BattleManager* bm = Bm();
    // Without a battle manager the column is used unchanged, so a row with WalkSpeed 5 gives
    // walkSpeed 5.
    auto stat = [bm](K type, float column) { return bm ? bm->slot.TacticStat(type, column) : column; };
    PlayerManager::Stats s;
    s.walkSpeed = stat(K::PowerWalking, row.WalkSpeed);
    s.hp = stat(K::BalancedDiet, row.HP);
    s.hpIncrease = stat(K::RegularExercise, row.HPIncrease);
    s.mp = stat(K::LogicalThinking, row.MP);
    s.mpIncrease = stat(K::Concentration, row.MPIncrease);
    s.angerIncrease = stat(K::QuietAnger, row.AngerIncrease);
    s.fp = stat(K::SupplyDepotExpansion, row.FP);
    s.allyMinionMaxCount = stat(K::CommanderQuality, static_cast<float>(row.AllyMinionMaxCount));
    return s;
}

// The result points into the global table and is not owned by the caller. It is null when the
// table is not loaded or the fallback finds no row, so callers must test it.
const data::UnitCommanderStat_Skill_AttackData* SkillAttackRow(int skillId) {
    auto& table = data::GlobalState::unitCommanderStat_Skill_AttackDatas;
    if (!table) return nullptr;
    // The slot's attack level decides the skill's damage and defence; a skill the slot does not
    // know of fights at its first level.
    if (BattleManager* bm = Bm())
        if (auto it = bm->slot.skills.find(skillId); it != bm->slot.skills.end() && it->second.attackID >= 0)
            return &data::RowAt(table, it->second.attackID, "UnitCommanderStat_Skill_Attack");
    // The fallback needs both the skill id and level 1 to match, and the first such row wins.
    for (auto& row : *table)
        if (row.SkillID == skillId && row.Lv == 1) return &row;
    return nullptr;
}

// Hands out a copy, so changing it does not touch the slot. Entries can be negative, and
// EquippedSkillId skips those before looking up a type.
std::vector<int> CommanderSkillSlots() {
    if (BattleManager* bm = Bm()) return bm->slot.skillSlots;
    return {};
}

// The registered names are plain strings and do not follow a rename of the member. For the
// children the last argument can differ from the field name, as with hpBar and "HPBarAlly".
void PlayerManager::Describe(engine::Type<PlayerManager>& type) {
    type.Field("moveSpeed", &PlayerManager::moveSpeed);
    type.Field("currentHp", &PlayerManager::currentHp);
    type.Field("maxHp", &PlayerManager::maxHp);
    type.Field("maxMp", &PlayerManager::maxMp);
    type.Field("increaseMp", &PlayerManager::increaseMp);
    type.Field("canMove", &PlayerManager::canMove);
    type.Field("canManaSkill", &PlayerManager::canManaSkill);
    type.Field("canPowerSkill", &PlayerManager::canPowerSkill);
    type.Field("battleState", &PlayerManager::battleState);
    type.Field("currentSkillType", &PlayerManager::currentSkillType);
    type.Field("enemyKillCnt", &PlayerManager::enemyKillCnt);
    type.Field("idleTime", &PlayerManager::idleTime);
    type.Child("hpBar", &PlayerManager::hpBar, "HPBarAlly");
    type.Child("hitPoint", &PlayerManager::hitPoint, "hit_point");
    type.Child("medicRecallPosition", &PlayerManager::medicRecallPosition, "MedicRecall_position");
    type.Child("emptyBulletPool", &PlayerManager::emptyBulletPool, "emptyBulletPool");
    type.Operation("SetCommanderStatus", &PlayerManager::SetCommanderStatus);
    type.Operation("SetWalkBoolAnim", &PlayerManager::SetWalkBoolAnim);
    type.Operation("AttackSkillAction", &PlayerManager::AttackSkillAction);
    type.Operation("NoMana", &PlayerManager::NoMana);
    type.Operation("NoFood", &PlayerManager::NoFood);
    type.Operation("OnHandSignal", &PlayerManager::OnHandSignal);
    type.Operation("EndHandSignal", &PlayerManager::EndHandSignal);
    type.Operation("OnJawEndure", &PlayerManager::OnJawEndure);
    type.Operation("EndJawEndure", &PlayerManager::EndJawEndure);
    type.Operation("CallAngerSkill", &PlayerManager::CallAngerSkill);
    type.Operation("OnAddAngerSkillGage", &PlayerManager::OnAddAngerSkillGage);
    type.Operation("Victory", &PlayerManager::Victory);
    type.Operation("SetTimeoutStatus", &PlayerManager::SetTimeoutStatus);
    type.Operation("CoAddHp", &PlayerManager::CoAddHp);
    type.Operation("CallBullet", &PlayerManager::CallBullet);
    type.Operation("CallSword", &PlayerManager::CallSword);
    type.Operation("CallKick", &PlayerManager::CallKick);
    type.Operation("CallFirethrower", &PlayerManager::CallFirethrower);
    type.Operation("CallHammer", &PlayerManager::CallHammer);
    type.Operation("EndManaSkill", &PlayerManager::EndManaSkill);
    type.Operation("CallAngerSkillProjectileLv01", &PlayerManager::CallAngerSkillProjectileLv01);
    type.Operation("CallAngerSkillProjectileLv02", &PlayerManager::CallAngerSkillProjectileLv02);
    type.Operation("CallAngerSkillProjectileLv03", &PlayerManager::CallAngerSkillProjectileLv03);
    type.Operation("EndPowerSkill", &PlayerManager::EndPowerSkill);
    type.Operation("RepeatJawEndure", &PlayerManager::RepeatJawEndure);
    type.Operation("StartNoManaAction", &PlayerManager::StartNoManaAction);
    type.Operation("EndNoManaAction", &PlayerManager::EndNoManaAction);
    type.Operation("PoseReset", &PlayerManager::PoseReset);
    type.Operation("SetBattleStatus", &PlayerManager::SetBattleStatus);
    type.Operation("SetEmptyBulletPool", &PlayerManager::SetEmptyBulletPool);
}

// Runs before any Start, so the instance, the animator and the casing list are ready when other
// components start using the commander.
void PlayerManager::Awake() {
    engine::ClaimInstance(instance, this);
    animator = object().Get<engine::Animator>();
    skillPos.bullet = object().Find("bullet_position");
    skillPos.sword = object().Find("sword_position");
    skillPos.kick = object().Find("kick_position");
    ReadCasings();
}

// Adds one entry for every enum member, even when the figure has no casings for it. The entries
// are later looked up by the type's numeric value, so skipping an empty one would shift all that
// follow. This relies on the members being listed in value order from 0 without gaps.
void PlayerManager::ReadCasings() {
    emptyBulletList.clear();
    auto* casings = object().Find("casings");
    for (auto& m : data::EnumInfo<T>::Members()) {
        EmptyBullet entry;
        entry.skillType = static_cast<T>(m.value);
        if (auto* group = casings ? casings->Find(m.name) : nullptr)
            for (auto& child : group->Children())
                if (auto* anim = child->Get<engine::Animator>()) entry.list.push_back({anim, child->Name()});
        emptyBulletList.push_back(std::move(entry));
    }
}

// Replaces the type's list with inactive copies under a new holder in the pool, so later throws
// use the copies and no longer the figure's own casings. An unknown type or a missing pool leaves
// the list as ReadCasings built it.
void PlayerManager::SetEmptyBulletPool(int skillType) {
    if (skillType < 0 || skillType >= static_cast<int>(emptyBulletList.size()) || !emptyBulletPool) return;
    auto& entry = emptyBulletList[static_cast<size_t>(skillType)];
    auto& world = engine::World::Get();
    auto& holder = world.Create(fmt::format("{0}_{1}", skillType, data::EnumName(static_cast<T>(skillType))),
                                emptyBulletPool.Get());
    std::vector<AnimInfo> copies;
    for (auto& info : entry.list) {
        if (!info.anim) continue;
        auto& copy = world.Instantiate(info.anim->object(), &holder);
        // A copy stays hidden until SplashEmptyBullet places it and switches it on.
        copy.SetActive(false);
        copies.push_back({copy.Get<engine::Animator>(), info.clipName});
    }
    entry.list = std::move(copies);
}

// A negative type value becomes a huge size_t and fails the range check, so it needs no test of
// its own. A type without casings simply throws nothing.
void PlayerManager::SplashEmptyBullet(T skillType) {
    auto i = static_cast<size_t>(skillType);
    if (i >= emptyBulletList.size() || emptyBulletList[i].list.empty()) return;
    auto& entry = emptyBulletList[i];
    int count = static_cast<int>(entry.list.size());
    // The random index goes through NextCasingIndex together with the index thrown last, which is
    // kept separately for each type. The count is at least 1 here because empty lists have already
    // returned.
    int pick = NextCasingIndex(engine::Random::Range(0, count), entry.lastActiveListIdx, count);
    entry.lastActiveListIdx = pick;
    auto& info = entry.list[static_cast<size_t>(pick)];
    if (!info.anim) return;
    auto& casing = info.anim->object();
    // The casing is moved and turned before it is activated, so it does not show for a moment at
    // its former place.
    if (auto* from = skillPos.bullet.Get()) casing.transform.SetPosition(from->transform.Position());
    casing.transform.SetLocalRotation(static_cast<float>(engine::Random::Range(-5, 6)));
    casing.SetActive(true);
    // The state name is the casing's object name behind a fixed prefix: a casing named "shell_a"
    // plays "[Script]shell_a". Renaming a casing object therefore needs the matching state name.
    info.anim->Play("[Script]" + info.clipName);
}

void PlayerManager::Start() {
    // On the upgrade screen the figure only acts; every Awake, that screen's own included, has run.
    isSceneCommanderUpgrade = static_cast<bool>(upgrades::CommanderUpgadeUnitManager::instance);
    // Leaves the stats and the HP bar untouched on the upgrade screen. The flag set above is also
    // what the battle operations test later, so it must be set before this return.
    if (isSceneCommanderUpgrade) return;
    // The dim waits hidden at the scene's top level, so it is found by its path.
    if (!dim) dim = engine::World::Get().Find("/Dim");
    if (data::HasRows(data::GlobalState::unitCommanderDatas)) {
        commanderData = SelectedCommanderRow();
        stats = LoadCommanderStats(commanderData);
        // In the sandbox the hit points, speed and mana keep the values already in the fields. The
        // stats and the start position are still taken from the row.
        if (!BattleServices::Sandbox()) {
            currentHp = stats.hp;
            moveSpeed = stats.walkSpeed;
            maxMp = stats.mp;
            increaseMp = stats.mpIncrease;
            if (BattleManager* bm = Bm()) bm->SetMPGage(maxMp);
        }
        transform().SetLocalPosition(
            {commanderData.CreatPosX, commanderData.CreatPosY, commanderData.CreatPosZ});
    }
    // The full value is whatever the commander starts with, so this must follow the stat load.
    // With stats.hp at 150 both values become 150, and the field's default of 200 is dropped.
    maxHp = currentHp;
    if (hpBar) {
        hpBar->Init(currentHp);
        hpBar->SetHP(currentHp, 0);
    }
    battleState = BattleState::Idle;
    idleTime = 5;
    angerSkillUseCnt = {0, 0, 0};
}

// While a mana or anger skill clip holds its lock, the method leaves early: no walking, no idle
// clip and no check for released buttons until the clip's end event opens the lock.
void PlayerManager::FixedUpdate() {
    // Derived anew in each step from the animator's state, so the commander stands still for as
    // long as the out-of-mana clip plays. Without an animator it can move.
    canMove = !(animator && animator->IsInState("12_nomana 0"));
    if (isSceneCommanderUpgrade || !canManaSkill || !canPowerSkill) return;
    auto* hud = BattleControllerManager::instance.Get();
    // The two buttons are added up, and only a sum of exactly 1 or -1 walks. Opposite directions
    // cancel out.
    UpdateMove(hud ? hud->moveXLeft + hud->moveXRight : 0);
    if (IsFinalState(battleState)) return;
    if (battleState == BattleState::Idle) {
        // With idleTime 5 the idle clip is triggered after five seconds in the Idle state. Hits
        // and status changes set the timer back to 0, which puts the clip off.
        idleTimer += engine::Time::DeltaTime();
        if (idleTimer > idleTime) {
            Trigger("defaultIdle");
            idleTimer = 0;
        }
    }
    // The index must be tested before it is used on isPointerDownArray, since a negative one means
    // that no button is selected.
    if (!hud || hud->selectedIndex < 0 || currentHp <= 0) return;
    bool held = hud->isPointerDownArray[static_cast<size_t>(hud->selectedIndex)];
    // Catches a hold whose button is no longer down. The animator parameter is tested as well, so
    // the hold is ended only when its pose is really on.
    if (currentSkillType == T::GritEndure && !held && GetBool("IsDefence"))
        EndJawEndure();
    else if (currentSkillType == T::UnitHalt && !held && GetInt("defaultStop") != 0)
        EndHandSignal();
}

// Walks one fixed step and keeps the walk clip in line with the direction: walkState is 1 to the
// right, 2 to the left and 0 when standing. The clip is set before the limits are applied, so it
// also plays while the commander pushes against a border.
void PlayerManager::UpdateMove(int direction) {
    if (!canMove || currentSkillType == T::UnitHalt || currentSkillType == T::GritEndure ||
        battleState == BattleState::Attack || BattleServices::BossCutScene() || ClockEnded())
        return;
    auto* camera = BattleCameraManager::instance.Get();
    const float boundLeft = camera ? camera->bgBoundLeft : -15;
    const float boundRight = camera ? camera->bgBoundRight : 15;
    BattleManager* bm = Bm();
    float x = transform().Position().x;
    bool allowed = false;
    if (direction == 1) {
        SetInt("walkState", 1);
        engine::Object* forbidden = bm ? bm->destroyZone.Forbidden.Get() : nullptr;
        // The limit to the right is the Forbidden object less a margin of 0.5: with it at x 10 the
        // commander may step while x is below 9.5. Without the object there is no limit on this
        // side, as boundRight only serves the HP gauge arrow.
        allowed = !forbidden || x < forbidden->transform.Position().x - 0.5f;
    } else if (direction == -1) {
        SetInt("walkState", 2);
        allowed = x > boundLeft;
    } else if (GetInt("walkState") != 0) {
        SetInt("walkState", 0);
    }
    auto* hud = BattleControllerManager::instance.Get();
    // Done before the check of allowed, so the arrow also goes away when the commander stands
    // still within 0.1 of its end point or beyond it.
    if (hud && hud->isArrowGo)
        if (engine::Object* end = bm ? bm->destroyZone.EndArrowGo.Get() : nullptr)
            if (end->transform.Position().x - x <= 0.1f) hud->HideArrowGo();
    if (!allowed) return;
    auto p = transform().Position();
    // At speed 5 and a fixed step of 0.02 seconds this moves 0.1 units. The limits were tested on
    // the old position, so the last step can end slightly past them.
    p.x += moveSpeed * engine::Time::FixedDeltaTime() * static_cast<float>(direction);
    transform().SetPosition(p);
    if (hud) hud->SetArrowPosInHPGage(boundLeft, boundRight);
}

// The rules in NextCommanderState decide the outcome from the current and the wanted state, so a
// caller cannot rely on getting the state it asked for. The three battle endings write battleState
// directly instead.
void PlayerManager::SetCommanderStatus(BattleState state) {
    battleState = NextCommanderState(battleState, state);
    idleTimer = 0;
}

void PlayerManager::SetWalkBoolAnim(int flag) {
    if (!isSceneCommanderUpgrade) SetBool("isWalk", flag != 0);
}

// Pays the mana and starts the clip, but creates no skill object. The clip's events do that from
// currentSkillType, which is not set here and must already hold the type when they fire. A type
// missing from skillData costs 0.
void PlayerManager::AttackSkillAction(T type) {
    auto* skills = BattleCommanderSkillManager::instance.Get();
    float cost = 0;
    if (skills)
        if (auto it = skills->skillData.find(type); it != skills->skillData.end()) cost = it->second->mana;
    if (BattleManager* bm = Bm()) {
        // The mana itself stays fractional while the HUD gets it cut to a whole number: 12.7 is
        // shown as 12.
        bm->currentMP = ManaAfterCast(bm->currentMP, cost);
        if (auto* hud = BattleControllerManager::instance.Get())
            hud->SetCurrentMP(static_cast<int>(bm->currentMP));
    }
    SkillClip clip = SkillClipOf(type);
    if (!clip.trigger.empty()) Trigger(clip.trigger);
    if (type == T::PoisonSling) Sound(kPoisonSlingThrow);
    // From here on the clip must reach its EndManaSkill event, which is what opens the lock again.
    if (clip.blocksSkills) canManaSkill = false;
}

void PlayerManager::NoMana() {
    Trigger("NoMana");
}
void PlayerManager::NoFood() {
    Trigger("NoFood");
}

// Begins the held halt. Setting currentSkillType blocks walking in UpdateMove, and FixedUpdate
// ends the halt once the button is up.
void PlayerManager::OnHandSignal() {
    if (BattleManager* bm = Bm()) bm->isHandSignal = true;
    currentSkillType = T::UnitHalt;
    Sound(kUnitHalt);
    SetInt("defaultStop", 1);
    handSignal = StartRoutine(CoHandSignal());
}

// Moves defaultStop from 1 to 2 after a wait of zero seconds, so the two values are written one
// after the other and not in the same call.
engine::Routine PlayerManager::CoHandSignal() {
    co_await engine::Seconds(0);
    SetInt("defaultStop", 2);
}

void PlayerManager::EndHandSignal() {
    if (BattleManager* bm = Bm()) bm->isHandSignal = false;
    // Must come before the reset of defaultStop. A routine still waiting would otherwise write 2
    // afterwards and put the figure back into the halt pose.
    StopRoutine(handSignal);
    SetInt("defaultStop", 0);
    currentSkillType = T::None;
    SetCommanderStatus(BattleState::Idle);
}

// Being in this skill type is what makes SetCollision apply the defence, and it also blocks
// walking. The trigger starts the clip and the bool holds the pose until EndJawEndure.
void PlayerManager::OnJawEndure() {
    if (isSceneCommanderUpgrade) return;
    currentSkillType = T::GritEndure;
    Trigger("skill04");
    SetBool("IsDefence", true);
}

void PlayerManager::EndJawEndure() {
    currentSkillType = T::None;
    SetBool("IsDefence", false);
    SetCommanderStatus(BattleState::Idle);
}

void PlayerManager::CallAngerSkill(int lv) {
    if (lv >= 1 && lv <= 3) {
        // Levels count from 1 and the array from 0, so a level 2 skill raises angerSkillUseCnt[1].
        angerSkillUseCnt[static_cast<size_t>(lv - 1)] += 1;
        if (!IsFood())
            if (auto* missions = SubMissionManager::instance.Get()) missions->PowerSkill();
    }
    canPowerSkill = false;
    std::string trigger = AngerTriggerOf(lv);
    // A level without a trigger starts no clip, so no EndPowerSkill event would follow. The lock
    // is opened again at once, or the commander would stay frozen.
    if (trigger.empty()) {
        canPowerSkill = true;
        return;
    }
    Trigger(trigger);
    Sound(lv == 1 ? kAngerGreatsword : lv == 2 ? kAngerAutocannon : kAngerBarrage);
    if (lv == 3) Shake();
}

void PlayerManager::OnAddAngerSkillGage(int angerGage) {
    if (BattleManager* bm = Bm()) bm->angerSkill.AddAngerGage(AngerForKill(angerGage, stats.angerIncrease));
}

float PlayerManager::GritEndureDefence() const {
    // The equipped grit-endure skill gives the defence, whichever button is selected now: a
    // release of another button clears the selection while grit endure is still held.
    auto* row = SkillAttackRow(EquippedSkillId(T::GritEndure));
    return row ? row->Defence : 0;
}

// Asks the skill manager's dictionary first and searches the slots only if the type is not in it.
// The slot search works out each id's type from its name, and the first match wins.
int PlayerManager::EquippedSkillId(T type) const {
    if (auto* skills = BattleCommanderSkillManager::instance.Get())
        if (auto it = skills->skillIDDict.find(type); it != skills->skillIDDict.end()) return it->second;
    for (int id : CommanderSkillSlots())
        if (id >= 0 && GetSkillType(id) == type) return id;
    return -1;
}

void PlayerManager::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.other) SetCollision(*contact.other);
}

// Sorts a contact into heal shot, enemy shot or splash, in that order, and ignores anything else.
// Nothing counts once the enemy is beaten, the clock has ended or the commander has fallen, so a
// late shot cannot change a decided battle.
void PlayerManager::SetCollision(engine::Object& other) {
    if (isSceneCommanderUpgrade || EnemyBeaten() || ClockEnded() || battleState == BattleState::Die ||
        battleState == BattleState::Timeout)
        return;
    idleTimer = 0;
    const std::string& name = other.Name();
    if (units::hits::IsOfficerHealShot(name)) {
        auto* shot = other.Get<units::AllyMinionProjectileManager>();
        float heal = shot ? shot->projectileDamage : 0;
        // Capped at the full value, while the bar is told the uncapped heal: at 95 of 100 a heal
        // of 20 gives 100 and the bar receives 20.
        currentHp = std::min(currentHp + heal, maxHp);
        if (hpBar) hpBar->SetHP(currentHp, heal);
        if (shot) shot->DestroySelf();
        CheckCommanderHp();
        return;
    }
    if (units::hits::IsEnemyShot(other)) {
        Shake();
        float damage = 0, splashRate = 0;
        if (auto* boss = other.Get<units::BulletBossProjectile>()) {
            if (boss->hasHit) return;
            // Marks the shot as spent before anything else happens, so a second contact with the
            // same shot does no damage. The same rule holds for ordinary shots below.
            boss->hasHit = true;
            // Only the rail colossus's bumper shoves the commander back.
            if (boss->data.ProjectilePrefName == kBumperShot) {
                auto p = transform().Position();
                transform().SetPosition({p.x - boss->data.KnockedbackAmount, p.y, p.z});
            }
            damage = boss->projectileDamage;
            splashRate = boss->splashDamageRate;
        } else {
            auto* shot = other.Get<units::EnemyProjectileManager>();
            if (!shot || shot->hasHit) return;
            shot->hasHit = true;
            damage = shot->projectileDamage;
            splashRate = shot->splashDamageRate;
        }
        bool enduring = currentSkillType == T::GritEndure;
        // The defence is looked up only while grit endure is held. Otherwise ShotHit gets 0.
        HitResult hit = ShotHit(currentHp, damage, enduring, enduring ? GritEndureDefence() : 0);
        if (enduring) StartRoutine(CoDefenceDamage());
        currentHp = hit.hp;
        if (hpBar) hpBar->SetHP(currentHp, static_cast<float>(-hit.damage));
        FlashHit();
        CheckCommanderHp();
        if (currentHp <= 0) {
            // A deadly hit ends here and spreads no splash, because the splash branch is only for
            // a commander who survived.
            Die();
        } else if (splashRate > 0) {
            // Based on the damage actually taken, not on the shot's own value: a hit of 40 at rate
            // 0.25 makes a splash of 10.
            const float splash = static_cast<float>(hit.damage) * splashRate;
            engine::LogDebug("Splash dmg: {}, rate: {} ===> {}", hit.damage, splashRate, splash);
            units::MakeSplash(object(), hpBar ? &hpBar->object() : nullptr, false, splash, false);
        }
        return;
    }
    if (units::hits::IsSplash(other)) {
        auto* splash = other.Get<units::SplashObjectManager>();
        // Splash from the commander's own side does not hurt it.
        if (!splash || splash->isFromAlly) return;
        Shake();
        float rate = 1;
        if (auto& armour = data::GlobalState::unitArmorTypeDatas; armour)
            rate = data::RowAt(armour, commanderData.ArmorTypeID, "UnitArmorType").DamageBySplashRate;
        // Splash is scaled by the armour type's rate, or by 1 when the armour table is not loaded.
        // Grit endure plays no part in this branch.
        HitResult hit = SplashHit(currentHp, splash->damage, rate);
        currentHp = hit.hp;
        if (hpBar) hpBar->SetHP(currentHp, static_cast<float>(-hit.damage));
        FlashHit();
        CheckCommanderHp();
        if (currentHp <= 0) Die();
    }
}

void PlayerManager::FlashHit() {
    // The flash runs on the figure's own animator, so a hit never cuts a skill clip short.
    if (auto* rig = object().Find("rig"))
        if (auto* flash = rig->Get<engine::Animator>(); flash && flash->HasParameter("Hit"))
            flash->SetTrigger("Hit");
}

// Waits zero seconds before the trigger, so the blocking clip and its sound come after the hit has
// been worked out.
engine::Routine PlayerManager::CoDefenceDamage() {
    co_await engine::Seconds(0);
    Trigger("DefenceDamage");
    Sound(kGritEndure);
}

// Heals once a second until the clock ends. The rate is read a single time at the beginning, so
// the routine has to be started after Start has loaded the stats.
engine::Routine PlayerManager::CoAddHp() {
    float regen = stats.hpIncrease;
    while (true) {
        if (ClockEnded()) co_return;
        if (currentHp < maxHp) {
            int add = RegenAmount(currentHp, maxHp, regen);
            currentHp += static_cast<float>(add);
            if (hpBar) hpBar->SetHP(currentHp, static_cast<float>(add));
            // The amount is a whole number and can carry the hit points past the maximum, so they
            // are cut back after the bar has been told.
            currentHp = std::min(currentHp, maxHp);
        }
        co_await engine::Seconds(1);
    }
}

// Several hits can arrive close together, and the final-state test lets only the first deadly one
// play the clip and sound. The outcome itself is stored separately, by SetBattleStatus.
void PlayerManager::Die() {
    if (IsFinalState(battleState)) return;
    battleState = BattleState::Die;
    idleTimer = 0;
    Trigger("defaultDead");
    if (engine::Object* shade = dim.Get()) shade->SetActive(true);
    Sound(kMissionFail);
    if (BattleManager* bm = Bm()) bm->ProjectileAllHide();
    EndClock();
}

void PlayerManager::SetTimeoutStatus() {
    if (IsFinalState(battleState)) return;
    battleState = BattleState::Timeout;
    Trigger("defaultTimeout");
    Sound(kMissionFail);
    if (BattleManager* bm = Bm()) bm->ProjectileAllHide();
    EndClock();
    Sound(kMissionFail);
}

void PlayerManager::Victory() {
    if (IsFinalState(battleState)) return;
    battleState = BattleState::Victory;
    EndClock();
    Trigger("defaultVictory");
    Sound(kMissionSuccess);
    if (BattleManager* bm = Bm()) bm->ProjectileAllHide();
    // Food battles do not get the touch prevention. The callback may be unset, so it is tested
    // before the call.
    if (!IsFood())
        if (auto& prevent = BattleServices::Get().showTouchPrevention) prevent(true);
}

// Turns the commander's end state into the battle's outcome. The number is the BattleState value,
// so reordering that enum would change what a caller's plain number means. States other than the
// three endings do nothing.
void PlayerManager::SetBattleStatus(int state) {
    if (isSceneCommanderUpgrade) return;
    BattleManager* bm = Bm();
    if (!bm) return;
    if (state == static_cast<int>(BattleState::Die) || state == static_cast<int>(BattleState::Timeout)) {
        bm->currentBattleState = FightState::Defeat;
    } else if (state == static_cast<int>(BattleState::Victory)) {
        // One reward item is enough for a full victory. With none, or without a HUD to ask, the
        // result is EmptyHandedVictory.
        int held = 0;
        if (auto* hud = BattleControllerManager::instance.Get()) held = hud->RewardItemCount();
        if (BattleServices::Boss())
            if (auto& punish = BattleServices::Get().bossPunishmentCutScene) punish();
        bm->currentBattleState = held >= 1 ? FightState::Victory : FightState::EmptyHandedVictory;
    }
}

// Finds the type through the skill's Korean name: skill row, then its NameID in the localization
// table, then the text itself. Editing that text can therefore break the link between a skill and
// its type, which is logged and gives None.
data::SkillTypeEnumData PlayerManager::GetSkillType(int skillId) {
    auto& skill = data::RowAt(data::GlobalState::unitCommanderSkillDatas, skillId, "UnitCommanderSkill");
    auto& text = data::RowAt(data::GlobalState::localizationTypeDatas, skill.NameID, "LocalizationType");
    auto type = SkillTypeFromName(text.KR);
    if (!type) {
        engine::LogError("skill {} has the name \"{}\", which is no skill type", skillId, text.KR);
        return T::None;
    }
    return *type;
}

// ---- clip events ----

void PlayerManager::CallBullet() {
    if (isSceneCommanderUpgrade) return;
    auto* skills = BattleCommanderSkillManager::instance.Get();
    // Types outside bulletTypeDict fire nothing, throw no casing and make no sound, even when
    // their clip raises this event.
    if (!skills || !skills->bulletTypeDict.count(currentSkillType)) return;
    skills->OnSkillBulletGen(currentSkillType);
    SplashEmptyBullet(currentSkillType);
    int sfx = ShotSound(currentSkillType);
    if (sfx >= 0) Sound(sfx);
}

// Stores the created object in the caller's reference so that EndManaSkill can switch it off when
// the clip ends. An object not kept there would stay active.
void PlayerManager::HandOutMelee(engine::Ref<engine::Object>& keep, int sfx) {
    if (isSceneCommanderUpgrade) return;
    auto* skills = BattleCommanderSkillManager::instance.Get();
    if (!skills) return;
    keep = skills->OnSkillBulletGen(currentSkillType);
    Sound(sfx);
}

void PlayerManager::CallSword() {
    HandOutMelee(swordColl, kGreatsword);
}
void PlayerManager::CallKick() {
    HandOutMelee(kickColl, kPushKick);
}
void PlayerManager::CallFirethrower() {
    HandOutMelee(firethrowerColl, kFlamethrower);
}
void PlayerManager::CallHammer() {
    HandOutMelee(hammerColl, kThunderHammer);
}

// Closes a cast: opens the lock, hides the melee objects and clears the type. The references are
// kept, so the ActiveSelf test passes over those already hidden by an earlier cast.
void PlayerManager::EndManaSkill() {
    if (isSceneCommanderUpgrade) return;
    canManaSkill = true;
    for (auto* keep : {&swordColl, &kickColl, &hammerColl, &firethrowerColl})
        if (auto* o = keep->Get(); o && o->ActiveSelf()) o->SetActive(false);
    currentSkillType = T::None;
    SetCommanderStatus(BattleState::Idle);
}

// Any level other than 1 or 2 uses the third list. The index is checked against the chosen list,
// so a clip event with a number too high fires nothing.
void PlayerManager::FireAngerShot(int level, int index) {
    BattleManager* bm = Bm();
    ObjectGenerate* factory = ObjectGenerate::instance.Get();
    if (!bm || !factory) return;
    const auto& names = level == 1   ? bm->angerSkill.projectilesLv01
                        : level == 2 ? bm->angerSkill.projectilesLv02
                                     : bm->angerSkill.projectilesLv03;
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    factory->OnAngerBulletGen(names[static_cast<size_t>(index)], level);
}

void PlayerManager::CallAngerSkillProjectileLv01() {
    FireAngerShot(1, 0);
}
// The clip passes the position in the level 2 list, so one clip can fire several different shots.
// Levels 1 and 3 use their first entry.
void PlayerManager::CallAngerSkillProjectileLv02(int sequence) {
    FireAngerShot(2, sequence);
}
void PlayerManager::CallAngerSkillProjectileLv03() {
    FireAngerShot(3, 0);
}

void PlayerManager::EndPowerSkill() {
    if (isSceneCommanderUpgrade) return;
    canPowerSkill = true;
    SetCommanderStatus(BattleState::Idle);
}

// Sets the trigger again while the skill is held, which restarts the pose without a new cast or
// mana cost here.
void PlayerManager::RepeatJawEndure() {
    OnJawEndure();
}
void PlayerManager::StartNoManaAction() {
    canMove = false;
}

// Running out of mana also ends a held skill. Each of the two is closed by its own method, so its
// animator parameter and the commander's state are reset together.
void PlayerManager::EndNoManaAction() {
    canMove = true;
    if (currentSkillType == T::GritEndure)
        EndJawEndure();
    else if (currentSkillType == T::UnitHalt)
        EndHandSignal();
}

// Clears the pose without touching battleState, unlike the methods that end a skill.
void PlayerManager::PoseReset() {
    currentSkillType = T::None;
    SetInt("walkState", 0);
    SetInt("defaultStop", 0);
}

// ---- animator writes: only the parameters the controller has ----

void PlayerManager::Trigger(std::string_view name) {
    // Figures may have different controllers, so a name the controller lacks is passed over
    // silently. A misspelt name therefore shows up only as a clip that does not play.
    if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}
void PlayerManager::SetInt(std::string_view name, int value) {
    if (animator && animator->HasParameter(name)) animator->SetInteger(name, value);
}
void PlayerManager::SetBool(std::string_view name, bool value) {
    if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}
bool PlayerManager::GetBool(std::string_view name) const {
    // A missing parameter reads as false, and as 0 in GetInt, which is the same as the pose being
    // off.
    return animator && animator->HasParameter(name) && animator->GetBool(name);
}
int PlayerManager::GetInt(std::string_view name) const {
    return animator && animator->HasParameter(name) ? animator->GetInteger(name) : 0;
}

} // namespace battle
