/*
 * Drives one allied unit from spawn to death. The fixed step runs the timers, starts a search
 * every detect period and walks the unit right. A search stores its aim in targetPos,
 * targetVector, currTrajectoryID and currProjType, then enters Attack, which triggers a clip and
 * sets isAttAndCoolTimeMode. The clip later raises CallProjectile, which builds the shot from
 * those stored fields and starts the cool time that frees the lock. Contacts come in through
 * SetCollision, which heals, hurts, arms shield units and leads to OnDie.
 */
#include "units/minions/AllyMinionBattleManager.h"

#include "units/common/HitRules.h"
#include "units/common/SandBox.h"
#include "common/CalcUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "units/base/EbaseManager.h"
#include "units/common/BattleLink.h"
#include "units/common/SplashObjectManager.h"
#include "units/minions/AllyMinionMedicBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

#include <cmath>
#include <sstream>

namespace units {

using data::GlobalState;
using data::ProjectileTypeEnumData;
using data::TargetTypeEnumData;

// Only the first id in the text decides targetType, while the number of ids decides the guided
// flag. The text "5" gives row 5's type and false; "5,7" gives row 5's type and true. Every id
// must be numeric, since stoi throws on anything else.
AllyMinionBattleManager::ProjectileInfo AllyMinionBattleManager::GetProjectileInfo(int projectileId) {
    ProjectileInfo info;
    info.projInfo = data::RowAt(GlobalState::unitProjectileDatas, projectileId, "UnitProjectile");
    std::stringstream parts(info.projInfo.TargetTypeID);
    std::string part;
    int count = 0;
    while (std::getline(parts, part, ',')) {
        int row = std::stoi(part);
        if (count == 0)
            info.targetType = data::RowAt(GlobalState::unitTargetTypeDatas, row, "UnitTargetType").TargetType;
        ++count;
    }
    info.isGuideMissile = count == 2;
    return info;
}

// A case-sensitive substring test, so "shid" matches every shield kind and "shid_3" just one of
// them.
bool AllyMinionBattleManager::Named(std::string_view fragment) const {
    return object().Name().find(fragment) != std::string::npos;
}

void AllyMinionBattleManager::Awake() {
    isSandBoxMode = units::SandBox::instance != nullptr;
}

void AllyMinionBattleManager::Start() {
    // Links the two components both ways: FixedUpdate hands the search to the medic through ammbm,
    // and the medic reads timers and rows back through ambm.
    if (auto* medic = object().Get<AllyMinionMedicBattleManager>()) {
        isMedic = true;
        ammbm = medic;
        medic->ambm = this;
    }
    animParams.List(anim.Get());
}

void AllyMinionBattleManager::LoadRows() {
    // The sandbox fills all three rows itself, so the tables are not consulted in that mode.
    if (isSandBoxMode) {
        units::SandBox::Get().InitAllyMinionStat(unitId, minionData, minionAttData, minionHpData);
        return;
    }
    // Attack and health rows have ids of their own; unitId picks only the base row.
    auto [attId, hpId] = Battle().AllyStatIds(unitId);
    minionData = data::RowAt(GlobalState::unitAllyMinionsDatas, unitId, "UnitAllyMinion");
    minionAttData = data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, attId, "UnitAllyMinionStat_ATT");
    minionHpData = data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, hpId, "UnitAllyMinionStat_HP");
}

// Runs on every OnEnable, so a unit switched on again starts a full new life: walking, at full
// health, with hasDead cleared so that its next death is counted again.
void AllyMinionBattleManager::Init() {
    ChangeBattleState(BattleState::Walk);
    detectTimer = attCoolTimer = 0;
    hasDead = false;
    // Must come before the health, the projectile infos and the sight windows below, which all
    // read the loaded rows.
    LoadRows();
    currentHP = maxHP = minionHpData.HP;
    if (HPBar) Battle().HPBarInit(*HPBar, maxHP);
    mainProjectile = GetProjectileInfo(minionData.MainProjectileID);
    subProjectile = GetProjectileInfo(minionData.SubProjectileID);
    forbiddenPoint = Battle().DestroyZone("Forbidden").x;
    isShieldModeUnit = Named("shid_2") || Named("shid_3") || Named("htrp_3");
    isAttCoolTimerRun = isAttAndCoolTimeMode = false;
    // The deviated windows decide who is in sight. The aim point in targetVector still uses the
    // plain maximum from the row.
    float dev = UnitDefault(data::UnitDefaultKeyEnumData::AllySightDeviation);
    mainProjSightMin = common::CalcUtil::GetDeviateProjSight(minionData.MainProjSightMin, dev);
    mainProjSightMax = common::CalcUtil::GetDeviateProjSight(minionData.MainProjSightMax, dev);
    subProjSightMin = common::CalcUtil::GetDeviateProjSight(minionData.SubProjSightMin, dev);
    subProjSightMax = common::CalcUtil::GetDeviateProjSight(minionData.SubProjSightMax, dev);
    SetHandSignalDistance();
}

// Each unit draws its own distance, so a halted group spreads out behind the commander and does
// not stop on one spot.
void AllyMinionBattleManager::SetHandSignalDistance() {
    float lo = UnitDefault(data::UnitDefaultKeyEnumData::UnitHaltMinDistance);
    float hi = UnitDefault(data::UnitDefaultKeyEnumData::UnitHaltMaxDistance);
    disFromCommander = engine::Random::Range(lo, hi);
    engine::LogDebug("distance: {} ~ {} --- 랜덤계산: {}", lo, hi, disFromCommander);
}

void AllyMinionBattleManager::FixedUpdate() {
    float step = engine::Time::FixedDeltaTime();
    if (ClockStopped() || Battle().IsBossCinematicPlaying()) {
        // Dropping the elapsed time means a full detect period has to pass after the pause before
        // the next search.
        detectTimer = 0;
        ChangeBattleState(BattleState::Idle);
        return;
    }
    detectTimer += step;
    if (detectTimer > detectPeriod) {
        if (isMedic && ammbm)
            ammbm->OnMedicalSearch();
        else
            EnemySearch();
        detectTimer = 0;
    }
    // Only Walk moves the unit. After an attack or a halt it stays Idle until a search finds
    // nothing and sets Walk again, and since EnemySearch does nothing during the cool time, the
    // unit stands still for all of it.
    if (!GetHandSignalMoveStop() && transform().Position().x < forbiddenPoint &&
        battleState == BattleState::Walk)
        Move();
    else
        ChangeBattleState(BattleState::Idle);
    if (isAttCoolTimerRun) attCoolTimer += step;
}

void AllyMinionBattleManager::Move() {
    // The attack clip can still be playing when the state is Walk again; this keeps the figure
    // from sliding during it.
    if (CurrentState(anim.Get()) == "attack") return;
    // Falls back to a speed of 1 when the loaded row belongs to another unit id.
    float speed = minionData.ID == unitId ? minionData.WalkSpeed : 1;
    auto p = transform().Position();
    transform().SetPosition({p.x + speed * engine::Time::FixedDeltaTime(), p.y, p.z});
}

// True while the unit stands strictly between its halt distance and the commander. With the
// commander at 10 and a distance of 3, a unit at 8 halts, but units at 7 and at 10 walk on. A
// nonzero HandSignalID exempts the unit.
bool AllyMinionBattleManager::GetHandSignalMoveStop() const {
    if (minionData.HandSignalID != 0 || !Battle().isHandSignal()) return false;
    engine::Object* commander = Battle().Commander();
    if (!commander) return false;
    float cx = commander->transform.Position().x, x = transform().Position().x;
    return cx - disFromCommander < x && x < cx;
}

// Gathers up to three candidates in one pass: a minion for the main shot, a minion for the sub
// shot, and the base or boss as fallback. They are preferred in that order, whatever the distance.
void AllyMinionBattleManager::EnemySearch() {
    // The aim stays frozen from the trigger until the cool time ends, so the shot the clip raises
    // goes to the target it was started for.
    if (isAttAndCoolTimeMode) return;
    engine::Object* mainTarget = nullptr;
    engine::Object* subTarget = nullptr;
    engine::Object* fallback = nullptr;
    ProjType fallbackKind = ProjType::None;
    float x = transform().Position().x;
    // An air enemy needs a type of exactly Air; a ground enemy accepts every type but Air.
    auto airMatches = [](bool isAir, TargetTypeEnumData type) {
        return isAir ? type == TargetTypeEnumData::Air : type != TargetTypeEnumData::Air;
    };
    bool mainGuided = mainProjectile.projInfo.ProjectileType == ProjectileTypeEnumData::GuidedMissile;
    // The ground, then the air, then the boss: a later candidate in sight takes over the aim.
    auto consider = [&](engine::Object* c) {
        if (!c || !c->ActiveInHierarchy()) return;
        // The distance is signed, so a target behind the unit is negative. Both windows include
        // their bounds, and they may overlap.
        float dist = c->transform.Position().x - x;
        const bool inMain = mainProjSightMin <= dist && dist <= mainProjSightMax;
        const bool inSub = subProjSightMin <= dist && dist <= subProjSightMax;
        if (!inMain && !inSub) return; // most of the other side: no need to know what it is
        auto* enemy = c->Get<EnemyMinionBattleManager>();
        auto* base = c->Get<EbaseManager>();
        bool isBoss = c == Battle().BossObject();
        // Gives the point to aim at on a base or the boss. Anything else yields null and is passed
        // over.
        auto fixedAim = [&]() -> engine::Object* {
            if (base && base->hitPoint) return base->hitPoint.Get();
            return isBoss ? Battle().BossHitPoint() : nullptr;
        };
        if (inMain) {
            // A row with both bounds at 0 takes no main target, even when the deviated window
            // still contains the candidate.
            if (minionData.MainProjSightMin == 0 && minionData.MainProjSightMax == 0) return;
            if (enemy) {
                // An enemy the main shot can hit is not offered to the sub shot. One it cannot hit
                // falls through to the sub window, so an air enemy inside both windows can still
                // be taken by a sub shot of type Air.
                if (mainGuided || airMatches(enemy->isAir, mainProjectile.targetType)) {
                    mainTarget = c;
                    return;
                }
            } else if (mainProjectile.projInfo.ProjectileType != ProjectileTypeEnumData::BombBalloon &&
                       mainProjectile.targetType != TargetTypeEnumData::Air) {
                if (auto* aim = fixedAim()) {
                    fallback = aim;
                    fallbackKind = ProjType::Main;
                    // Written during the scan, but harmless if a minion is also found: aimAt
                    // overwrites it with that minion's trajectory.
                    currTrajectoryID = minionData.MainTrajectoryID;
                }
            }
        }
        if (inSub) {
            // The sub shot also needs a trajectory; an id of 0 rules it out whatever the window
            // says.
            if ((minionData.SubProjSightMin == 0 && minionData.SubProjSightMax == 0) ||
                minionData.SubTrajectoryID == 0)
                return;
            if (enemy) {
                if (mainGuided || airMatches(enemy->isAir, subProjectile.targetType)) subTarget = c;
            } else if (subProjectile.projInfo.ProjectileType != ProjectileTypeEnumData::BombBalloon &&
                       subProjectile.targetType != TargetTypeEnumData::Air) {
                if (auto* aim = fixedAim()) {
                    fallback = aim;
                    fallbackKind = ProjType::Sub;
                    currTrajectoryID = minionData.SubTrajectoryID;
                }
            }
        }
    };

    for (engine::Object* c : Battle().Tagged("enemyGround"))
        consider(c);
    for (engine::Object* c : Battle().Tagged("enemyAir"))
        consider(c);
    if (auto* boss = Battle().BossObject()) consider(boss);

    // Stores the aim on a minion. The x of targetVector is the unit's own x plus the full sight,
    // not the target's x: a unit at 4 with sight 6 and a hit point at (7, 1.5, 0) gets (10, 1.5,
    // 0).
    auto aimAt = [&](engine::Object* target, float sightMax, int trajectoryId) {
        auto* enemy = target->Get<EnemyMinionBattleManager>();
        canAttackAir = enemy && enemy->isAir;
        currTrajectoryID = trajectoryId;
        targetPos = enemy ? enemy->hitPoint.Get() : target;
        auto aim = targetPos->transform.Position();
        targetVector = {x + sightMax, aim.y, aim.z};
        if (enemy && enemy->front) targetFront = enemy->front->transform.Position();
    };
    if (mainTarget) {
        aimAt(mainTarget, minionData.MainProjSightMax, minionData.MainTrajectoryID);
        engine::LogDebug(">> Battle State [아군ID {}] 메인 공격 to [{}](isAir?: {})", unitId,
                         mainTarget->Name(), canAttackAir);
        ChangeBattleState(BattleState::Attack, ProjType::Main);
    } else if (subTarget) {
        aimAt(subTarget, minionData.SubProjSightMax, minionData.SubTrajectoryID);
        engine::LogDebug(">> Battle State [아군ID {}] 서브 공격 to [{}](isAir?: {})", unitId,
                         subTarget->Name(), canAttackAir);
        // Such a shield unit may not strike until it has been hit. It holds its place with the aim
        // already stored, and SetCollision arms it and searches again.
        if (isShieldModeUnit && !isShieldReadyAtt) {
            ChangeBattleState(BattleState::Idle);
            return;
        }
        ChangeBattleState(BattleState::Attack, ProjType::Sub);
    } else if (fallback) {
        canAttackAir = false;
        targetPos = fallback;
        auto aim = fallback->transform.Position();
        float sightMax =
            fallbackKind == ProjType::Main ? minionData.MainProjSightMax : minionData.SubProjSightMax;
        targetVector = {x + sightMax, aim.y, aim.z};
        ChangeBattleState(BattleState::Attack, fallbackKind);
    } else {
        // Nothing in reach: this is what gets an idle unit walking again.
        ChangeBattleState(BattleState::Walk);
    }
}

// The shot kind is kept through Idle and Walk, because CallProjectile and PlayFireSound read it
// after OnAttack has already gone back to Idle.
void AllyMinionBattleManager::ChangeBattleState(BattleState state, ProjType kind) {
    if (state == BattleState::Attack) currProjType = kind;
    EnterState(state);
}

void AllyMinionBattleManager::OnWalk() {
    battleState = BattleState::Walk;
    animParams.SetInteger(anim.Get(), "battleState", 0);
}

void AllyMinionBattleManager::OnIdle() {
    battleState = BattleState::Idle;
    animParams.SetInteger(anim.Get(), "battleState", 2);
}

void AllyMinionBattleManager::OnAttack() {
    battleState = BattleState::Attack;
    // An unarmed shield unit or one still cooling gets no trigger, and the next fixed step turns
    // its Attack into Idle.
    if ((isShieldModeUnit && !isShieldReadyAtt) || isAttAndCoolTimeMode) return;
    bool main = currProjType == ProjType::Main;
    animParams.SetBool(anim.Get(), "isMain", main);
    animParams.SetInteger(anim.Get(), "battleState", 1);
    animParams.SetTrigger(anim.Get(), main ? "mainAttack" : "subAttack");
    isShieldReadyAtt = false;
    // Set before the clip plays, so searches that run during the clip cannot trigger a second
    // attack.
    isAttAndCoolTimeMode = true;
    // This kind starts cooling at once. The others stay locked until their clip raises
    // CallProjectile, so a clip without that event would hold the lock until ResetCoolTime or
    // Init.
    if (Named("shid_1")) TriggerCoolTime();
    OnIdle();
}

void AllyMinionBattleManager::TriggerCoolTime() {
    isAttCoolTimerRun = true;
    // An older routine left running would end the new cool time early. With a cool time of 2
    // seconds restarted after 1, the lock must end at 3, not at 2.
    if (triggerResetCoolTime) StopRoutine(triggerResetCoolTime);
    attCoolTimer = 0;
    triggerResetCoolTime = StartRoutine(IResetCoolTime());
}

engine::Routine AllyMinionBattleManager::IResetCoolTime() {
    co_await engine::Seconds(minionData.AttCoolTime);
    ResetCoolTime();
}

void AllyMinionBattleManager::ResetCoolTime() {
    isAttCoolTimerRun = isAttAndCoolTimeMode = false;
    // Zero means ready; the medic's search tests this timer for it.
    attCoolTimer = 0;
}

void AllyMinionBattleManager::CallProjectile() {
    // Comes before every early return below, so the lock is released later even when no shot
    // leaves.
    TriggerCoolTime();
    // This kind mends itself by its sub damage value and fires nothing.
    if (Named("shid_3")) {
        GainHp(currentHP, maxHP, HPBar.Get(), static_cast<float>(minionAttData.SubProjDamage));
        return;
    }
    if (!targetPos) return; // the aim is gone: nothing to fire at
    bool main = currProjType == ProjType::Main;
    float base = static_cast<float>(main ? minionAttData.MainProjDamage : minionAttData.SubProjDamage);
    float damage = rules::AllyShotDamage(base, EngineDraw());
    engine::Object* o = Battle().GetProjectileGen(minionData.PrfName, main ? ShotKind::Main : ShotKind::Sub);
    if (!o) return;
    auto* shot = o->Get<AllyMinionProjectileManager>();
    if (!shot) throw engine::Error(o->Name() + " has no AllyMinionProjectileManager");
    // Lets SetCollision recognise a medic's own heal shot and ignore it.
    shot->allyMinBattleMg = this;
    // The shooter's rows and the stored aim all go in before Launch, which sends the shot off.
    shot->LoadShooter(minionData, minionAttData);
    shot->projectileDamage = damage;
    shot->trajectoryID = currTrajectoryID;
    shot->targetPos = targetPos;
    shot->targetVector = targetVector;
    shot->targetFront = targetFront;
    shot->canAttackAir = canAttackAir;
    shot->projectileID = main ? minionData.MainProjectileID : minionData.SubProjectileID;
    // Only an effective extra skill of 1 passes the stun time on; any other skill sends 0.
    shot->stunTime = rules::EffectiveExtraSkill(minionData.ExtraSkillID1, minionData.ExtraSkillID2) == 1
                         ? minionAttData.StunTime
                         : 0;
    shot->Launch(transform().Position(), bulletPosition.Get());
}

// Does not test for death. The caller must compare currentHP with 0 afterwards.
void AllyMinionBattleManager::TakeDamage(float d) {
    LoseHp(currentHP, HPBar.Get(), d);
    PlayHitSound();
}

// Sorts a contact into heal shot, enemy shot or splash, and ignores the rest. A dead unit takes
// nothing.
void AllyMinionBattleManager::SetCollision(engine::Object* other) {
    if (!other || battleState == BattleState::Die) return;
    const auto& armour = ArmourRow(minionData.ArmorTypeID);
    if (hits::IsAllyShot(*other)) {
        auto* shot = other->Get<AllyMinionProjectileManager>();
        if (!shot || shot->hasHit) return;
        engine::LogDebug("[{}] -- 맞은 발사체: [{}]", object().Name(), other->Name());
        // Ordinary allied shots pass through allies; only the two heal kinds go on.
        if (shot->isMedicName != HealKind::Medic && shot->isMedicName != HealKind::Mechanic) return;
        if (Named("mdic") && shot->allyMinBattleMg == this) return;
        if (!rules::HealFits(armour.Type, shot->isMedicName)) return;
        // Marked before the heal, so one shot cannot mend twice or mend two units that touch it
        // together.
        shot->hasHit = true;
        // Heals whole points only: 12.7 gives 12.
        GainHp(currentHP, maxHP, HPBar.Get(), std::floor(shot->projectileDamage));
        shot->DestroySelf();
        return;
    }
    if (hits::IsEnemyShot(*other)) {
        BossShot values;
        if (!TakeEnemyShot(*other, values)) return;
        if (Named("shid")) OnShieldHit();
        // The hit arms the strike and searches at once, without waiting for the next detect tick.
        // If the unit is still cooling, the search does nothing and the arming waits for a later
        // one.
        if (isShieldModeUnit) {
            isShieldReadyAtt = true;
            EnemySearch();
        }
        float d = rules::ShotDamage(armour, values.category, values.damage);
        engine::LogDebug("[Battle] 계산된 데미지: {}", d);
        TakeDamage(d);
        float shift = rules::KnockBack(armour, values.knockBackAmount, false);
        auto p = transform().Position();
        transform().SetPosition({p.x + shift, p.y, p.z});
        engine::LogDebug("[Battle] knockback enemy's: {} / armor's: {}", shift, armour.KnockBackRate);
        // Only a survivor passes the hit on. Damage of 20 at a rate of 0.5 spreads as 10.
        if (currentHP <= 0) {
            ChangeBattleState(BattleState::Die);
        } else if (values.splashDamageRate > 0) {
            engine::LogDebug("Splash dmg: {}, rate: {} ===> {}", d, values.splashDamageRate,
                             d * values.splashDamageRate);
            MakeSplash(object(), HPBar.Get(), false, d * values.splashDamageRate, false);
        }
        return;
    }
    if (hits::IsSplash(*other)) {
        auto* splash = other->Get<SplashObjectManager>();
        if (!splash || splash->isFromAlly) return;
        engine::LogDebug("[Battle] Ally 스플래시 기본 데미지: {} / 방어유형 : {}", splash->damage,
                         minionData.ArmorTypeID);
        // Splash damage makes no further splash and no knock-back, so it cannot chain from unit to
        // unit.
        TakeDamage(rules::SplashDamage(armour, splash->damage));
        if (currentHP <= 0) ChangeBattleState(BattleState::Die);
    }
}

void AllyMinionBattleManager::OnShieldHit() {
    animParams.SetTrigger(anim.Get(), "hit");
}

void AllyMinionBattleManager::PlayHitSound() {
    if (ClockStopped()) return;
    if (unitId == 0) Battle().PlaySfx(35);
    if (unitId == 1) Battle().PlaySfx(36);
}

void AllyMinionBattleManager::PlayFireSound() {
    if (ClockStopped()) return;
    // Keys by unit id; a pair is the main and the sub shot's.
    static const int kMain[31] = {35, 35, 35, 38, 39, 41, 42, 43, 45, 46, 47, 49, 50, 51, 52, 53,
                                  54, 55, 56, 35, 59, 60, 61, 63, 64, 65, 67, 68, 69, 35, 71};
    static const int kSub[31] = {35, 46, 37, 38, 40, 41, 42, 44, 45, 46, 48, 49, 50, 51, 52, 53,
                                 54, 55, 56, 35, 59, 60, 62, 63, 64, 66, 67, 68, 69, 70, 71};
    // Both tables hold indexes 0 to 30, and this test keeps the lookup inside them; id 0 takes the
    // default too. Unit 4, for instance, plays 39 for the main shot and 40 for the sub.
    if (unitId <= 0 || unitId > 30) {
        Battle().PlaySfx(35);
        return;
    }
    Battle().PlaySfx(currProjType == ProjType::Main ? kMain[unitId] : kSub[unitId]);
}

void AllyMinionBattleManager::InitBodyPart() {
    pose.InitBodyPart(object(), anim ? anim->CurrentClipName() : "");
}

void AllyMinionBattleManager::OnDie() {
    isShieldReadyAtt = false;
    object().SetActive(false);
    LeaveRip("MinionRipInf", transform().Position());
    // hasDead limits the population change to one per life. SetPeopleCnt takes a difference, so a
    // unit that counts as 2 passes -2. Airborne kinds leave the count alone here.
    if (!Named("airb") && !hasDead) {
        Battle().SetPeopleCnt(-minionData.AllyMinionCount);
        Battle().DieAllyUnit();
        hasDead = true;
        engine::LogDebug("{} Die: 인구수 감소 -{}", object().Name(), minionData.AllyMinionCount);
    }
    battleState = BattleState::Die;
}

} // namespace units

namespace units {

// Stores the aim by the same rule as the search, the unit's own x plus the sight, but leaves
// canAttackAir and targetFront as they were. A null aim changes neither the aim nor the state.
void AllyMinionBattleManager::AimAndAttack(engine::Object* aim, float sightMax, int trajectoryId,
                                           ProjType kind) {
    if (!aim) return;
    currTrajectoryID = trajectoryId;
    targetPos = aim;
    auto p = aim->transform.Position();
    targetVector = {transform().Position().x + sightMax, p.y, p.z};
    ChangeBattleState(BattleState::Attack, kind);
}

} // namespace units
