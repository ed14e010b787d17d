/*
 * Drives one enemy unit, which walks left, searches for allies, fires through its clip, and can be
 * stunned or debuffed. A search stores targetPos, targetVector and currTrajectoryID, and
 * CallProjectile reads them when the shot leaves. SetCollision applies hits and may start two
 * routines, a ticking debuff and a stun release, whose handles must be cancelled or cleared before
 * new ones take over. Damage and death are separate steps: ApplyDamage lowers the health, and
 * CheckDie then counts the kill and enters Die, which holds until Init starts a new life.
 */
#include "units/minions/EnemyMinionBattleManager.h"

#include "units/common/HitRules.h"
#include "units/common/SandBox.h"
#include "common/CalcUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "units/common/SplashObjectManager.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/EnemyMinionTransporterBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace units {

using data::GlobalState;
using data::TrajectoryEnumData;

namespace {
// Two draws from the shared random engine make one id.
Guid NewGuid() {
    auto& e = engine::Random::Engine();
    return {e(), e()};
}
constexpr int kEffectCount = 4;
} // namespace

void EnemyMinionBattleManager::Awake() {
    isSandBoxMode = units::SandBox::instance != nullptr;
    // The order matters: debuff ids 1 to 4 index this list as id - 1, so poison, second here, is
    // id 2. Users of a slot check it for an empty reference first.
    if (debuffEffects.empty())
        for (const char* name : {"effect_fire", "effect_poison", "effect_freeze", "effect_lightning"})
            debuffEffects.emplace_back(object().Find(name));
    if (!stunEffect) stunEffect = object().Find("effect_stun");
}

void EnemyMinionBattleManager::Start() {
    // A transporter's own component does its searching and walking. The two are linked so that
    // hits, stuns and resets can be passed on to it.
    if (auto* t = object().Get<EnemyMinionTransporterBattleManager>()) {
        isTransporter = true;
        emtbm = t;
        t->embm = this;
        t->battleState = BattleState::Walk;
    }
    animParams.List(anim.Get());
}

void EnemyMinionBattleManager::Init() {
    // TakeCommanderShot receives this id with each hit. Drawing it anew makes a reused object a
    // different unit from the one that died.
    guid = NewGuid();
    auto p = transform().Position();
    if (isAir) transform().SetPosition({p.x, airAltitude, p.z});
    battleState = BattleState::Walk; // a new life: the only way out of Die
    animParams.SetInteger(anim.Get(), "battleState", 0);
    ResetDebuffStatus();
    ResetDebuffEffect();
    if (stunEffect) stunEffect->SetActive(false);
    detectTimer = attCoolTimer = 0;
    isAttTimerRun = false;
    triggerDebuffFunc = {};
    releaseStunFunc = {};
    // Without this a shield unit hit early could strike at the target of its last life.
    targetPos.Reset();
    if (isSandBoxMode) {
        units::SandBox::Get().InitEnemyMinionStat(unitId, minionData, minionStatData);
    } else {
        minionData = data::RowAt(GlobalState::unitEnemyMinionDatas, unitId, "UnitEnemyMinion");
        // The stats have a row id of their own, apart from unitId, whereas the sandbox fills both
        // rows from unitId.
        minionStatData = data::RowAt(GlobalState::unitEnemyMinionStatDatas, statRowId, "UnitEnemyMinionStat");
    }
    currentHP = minionStatData.Hp;
    if (HPBar) Battle().HPBarInit(*HPBar, currentHP);
    forbiddenPoint = Battle().DestroyZone("Left").x;
    float dev = UnitDefault(data::UnitDefaultKeyEnumData::EnemySightDeviation);
    projSightMin = common::CalcUtil::GetDeviateProjSight(minionData.SightMin, dev);
    projSightMax = common::CalcUtil::GetDeviateProjSight(minionData.SightMax, dev);
    std::string name = object().Name();
    // Lowered first, so the fragments below match whatever the case of the object's name.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    isShieldUnit =
        name.find("min_enemy_16") != std::string::npos || name.find("min_enemy_19") != std::string::npos;
    isSuicideUnit = name.find("min_enemy_17") != std::string::npos;
}

// Handles one step in order: pause, stun, search, walking, cool timer, and last the return to the
// lane.
void EnemyMinionBattleManager::FixedUpdate() {
    if (battleState == BattleState::Die) return;
    float step = engine::Time::FixedDeltaTime();
    if (ClockStopped() || Battle().IsBossCinematicPlaying()) {
        // The search starts counting from zero again after a pause.
        detectTimer = 0;
        ChangeBattleState(BattleState::Idle);
        return;
    }
    // A stunned unit neither searches nor walks, and its attCoolTimer does not advance.
    if (IsStunned()) return;
    detectTimer += step;
    if (detectTimer > detectPeriod) {
        if (!isTransporter) EnemySearch();
        detectTimer = 0;
    }
    if (battleState == BattleState::Walk && !isTransporter) Move();
    if (isAttTimerRun) attCoolTimer += step;
    auto p = transform().Position();
    // Past the left limit the unit goes back to the start of its lane and carries on. Only its
    // position changes; health and debuffs stay, and an air unit returns to its own altitude.
    if (p.x < forbiddenPoint) {
        engine::Vec3 lane = Battle().EnemyLane(minionData.GenRow);
        transform().SetPosition({lane.x, isAir ? airAltitude : lane.y, p.z});
    }
}

void EnemyMinionBattleManager::Move() {
    std::string state = CurrentState(anim.Get());
    // The clip can lag behind the state, so the attack and freeze clips hold the figure in place
    // even when the state is Walk.
    if (state == "att" || state == "freeze_walk" || IsFrozen()) return;
    auto p = transform().Position();
    // Enemies go toward smaller x: at a speed of 2 and a step of 0.02 the unit moves by -0.04.
    transform().SetPosition({p.x - minionStatData.WalkSpeed * engine::Time::FixedDeltaTime(), p.y, p.z});
}

void EnemyMinionBattleManager::EnemySearch() {
    // A timer strictly between 0 and the cool time means the last attack is still cooling, and the
    // current aim and state are kept.
    if ((0 < attCoolTimer && attCoolTimer < minionData.AttCoolTime) || IsStunned()) return;
    float x = transform().Position().x;
    // A ground unit must first walk in as far as the search point. Air units may look for targets
    // from anywhere.
    if (!isAir && x > Battle().DestroyZone("SearchPoint").x) {
        ChangeBattleState(BattleState::Walk);
        return;
    }
    const auto& candidates = Battle().Tagged("allyGround");
    engine::Object* commander = Battle().Commander();
    // Each ally out of sight sends the unit walking; once walking, the next ones change nothing.
    bool walking = false;
    for (engine::Object* c : candidates) {
        if (!c || !c->ActiveInHierarchy()) continue;
        // Positive means the ally is ahead, to the left: a unit at 12 sees an ally at 9 at
        // distance 3.
        float dist = x - c->transform.Position().x;
        if (dist < projSightMin || dist > projSightMax) {
            if (!walking) ChangeBattleState(BattleState::Walk);
            walking = true;
            continue;
        }
        // A row with both bounds at 0 has no attack, though the deviated window might still
        // contain an ally.
        if (minionData.SightMin == 0 && minionData.SightMax == 0) continue;
        engine::Object* aim = nullptr;
        // The commander, a minion and an officer each keep their hit point in a different place. A
        // candidate with none is skipped and the scan goes on.
        if (c == commander)
            aim = Battle().CommanderHitPoint();
        else if (auto* ally = c->Get<AllyMinionBattleManager>())
            aim = ally->hitPoint.Get();
        else if (auto* officer = c->Get<TechnicalOfficerManager>())
            aim = officer->hitPoint.Get();
        if (!aim) continue;
        currTrajectoryID = minionData.TrajectoryID;
        targetPos = aim;
        auto a = aim->transform.Position();
        // Mirrors the allies' aim: the unit's own x minus the full sight, at the target's height.
        // From 12 with a sight of 5 the x is 7.
        targetVector = {x - minionData.SightMax, a.y, a.z};
        // A shield unit only stops and remembers the aim; its attack comes from ShieldStrikesBack
        // when it is hit.
        ChangeBattleState(isShieldUnit ? BattleState::Idle : BattleState::Attack);
        // The first ally in sight in list order is taken, so the order of the tagged list decides,
        // not the distance.
        return;
    }
    ChangeBattleState(BattleState::Walk);
}

void EnemyMinionBattleManager::ChangeBattleState(BattleState state) {
    // Init writes battleState directly for this reason; going through here would leave a reused
    // unit dead.
    if (battleState == BattleState::Die) return; // the dead wait for their next life
    EnterState(state);
}

void EnemyMinionBattleManager::OnWalk() {
    battleState = BattleState::Walk;
    animParams.SetInteger(anim.Get(), "battleState", 0);
}

void EnemyMinionBattleManager::OnIdle() {
    battleState = BattleState::Idle;
    animParams.SetInteger(anim.Get(), "battleState", 2);
}

void EnemyMinionBattleManager::OnAttack() {
    battleState = BattleState::Attack;
    // A shield unit strikes and walks on at once, with no cool time, so every hit can bring
    // another strike.
    if (isShieldUnit) {
        animParams.SetTrigger(anim.Get(), "groundAttack");
        OnWalk();
        return;
    }
    // Stays in Attack, and since only Walk moves a unit, it stands while the clip plays. No cool
    // time is started.
    if (isSuicideUnit) {
        animParams.SetTrigger(anim.Get(), "groundAttack");
        return;
    }
    // Zero is ready. The timer counts up for this test and for the search, while the delayed
    // ResetCoolTime puts it back to zero.
    if (attCoolTimer == 0 || attCoolTimer > minionData.AttCoolTime) {
        animParams.SetTrigger(anim.Get(), "groundAttack");
        isAttTimerRun = true;
        // A reset still pending from an earlier attack would cut the new cool time short.
        CancelInvoke("ResetCoolTime");
        Invoke("ResetCoolTime", minionData.AttCoolTime);
        OnIdle();
    }
}

void EnemyMinionBattleManager::ResetCoolTime() {
    isAttTimerRun = false;
    attCoolTimer = 0;
}

void EnemyMinionBattleManager::CallProjectile() {
    // A shield unit strikes back when hit, perhaps before any search found it a target.
    if (!targetPos || battleState == BattleState::Die) return;
    engine::LogDebug("[CallProjectile] targetPos: {}", targetPos->Name());
    float damage = rules::EnemyShotDamage(minionStatData.Damage, EngineDraw());
    engine::Object* o = Battle().GetProjectileGen(minionData.PrfName, ShotKind::None);
    // With no object to fire, the attack passes without a shot, but its cool time still runs.
    if (!o) return;
    auto kind = data::RowAt(GlobalState::unitTrajectoryDatas, currTrajectoryID, "UnitTrajectory").Trajectory;
    // An area effect has no flight: the splash object is set up, placed on the target and only
    // then switched on, so it starts with the right damage and side.
    if (kind == TrajectoryEnumData::AreaDOT) {
        auto* splash = o->Get<SplashObjectManager>();
        if (!splash) throw engine::Error(o->Name() + " has no SplashObjectManager");
        splash->isFromAlly = false;
        splash->canHideControlInside = true;
        splash->damage = damage;
        o->transform.SetPosition(targetPos->transform.Position());
        o->SetActive(true);
        return;
    }
    auto* shot = o->Get<EnemyProjectileManager>();
    if (!shot) throw engine::Error(o->Name() + " has no EnemyProjectileManager");
    shot->projectileDamage = damage;
    shot->knockBackAmount = minionStatData.KnockbackAmount;
    shot->trajectoryID = currTrajectoryID;
    shot->targetPos = targetPos;
    shot->targetVector = targetVector;
    shot->projectileID = minionData.ProjectileID;
    shot->splashDamageRate = minionData.SplashDamageRate;
    engine::Object* muzzle = bulletPosition.Get();
    // The aim is a hit point, so its parent is the unit itself, and the muzzle is placed by that
    // unit's position.
    engine::Object* targetUnit = targetPos->Parent();
    if (muzzle && targetUnit) {
        auto t = targetUnit->transform.Position();
        // A remote bomb starts right at the target. A dropped shot takes only the target's x and
        // keeps the muzzle's height: a muzzle at (12, 5, 0) and a target at (7, 1, 0) give (7, 5,
        // 0). The move must come before Launch, which is given the muzzle.
        if (kind == TrajectoryEnumData::RemoteBomb) muzzle->transform.SetPosition(t);
        if (kind == TrajectoryEnumData::DropOnTarget) {
            auto m = muzzle->transform.Position();
            muzzle->transform.SetPosition({t.x, m.y, m.z});
        }
    }
    shot->Launch(transform().Position(), muzzle);
}

// Lowers health without testing for death, so callers follow it with CheckDie.
void EnemyMinionBattleManager::ApplyDamage(float d) {
    LoseHp(currentHP, HPBar.Get(), d);
    if (isTransporter && emtbm) emtbm->ReportHit();
}

void EnemyMinionBattleManager::Shift(float x) {
    auto p = transform().Position();
    transform().SetPosition({p.x + x, p.y, p.z});
}

// Uses the aim the last search stored. A stunned shield cannot answer, and ChangeBattleState
// refuses a dead one.
void EnemyMinionBattleManager::ShieldStrikesBack() {
    if (isShieldUnit && !IsStunned()) ChangeBattleState(BattleState::Attack);
}

// Returns true when the caller should go on and apply d, which may have been raised here, and
// false when the hit ends without damage. A started debuff still returns true, so a commander's
// shot hurts both directly and by its ticks.
bool EnemyMinionBattleManager::CommanderDebuff(const CommanderShot& shot, float& d) {
    // With no debuff, or one this unit is immune to, the shot is plain damage and a running debuff
    // is left alone.
    if (shot.debuffID <= 0 || shot.debuffID == minionData.NotDebuffType) return true;
    engine::LogDebug("[Battle] 특수능력");
    CancelDebuff();
    CancelStun();
    // Set after the cancels, because CancelDebuff puts currentDebuff back to 0.
    currentDebuff = shot.debuffID;
    if (shot.debuffID > kEffectCount) {
        const auto& row = data::RowAt(GlobalState::unitDebuffDatas, shot.debuffID, "UnitDebuff");
        if (row.DebuffType == data::DebuffTypeEnumData::InstantDeath &&
            engine::Random::Range(0.f, 1.f) < row.Deviance)
            d = currentHP;
        return true;
    }
    if (!debuffEffects[shot.debuffID - 1]) return false;
    StartDebuff(shot.debuffID, shot.debuffDamage, true);
    return true;
}

// Tells a commander's shot from a minion's before reading either, since their values come from
// different places, and treats splash apart. Heal shots pass through.
void EnemyMinionBattleManager::SetCollision(engine::Object* other) {
    if (!other || battleState == BattleState::Die) return;
    const auto& armour = ArmourRow(minionData.ArmorTypeID);
    if (hits::IsAllyShot(*other)) {
        if (hits::IsHealShot(other->Name())) return;
        CommanderShot cs;
        if (Battle().TakeCommanderShot(*other, guid, cs)) {
            engine::LogDebug("{}", cs.isAnger ? "[Battle] 커맨더 분노스킬"
                                              : "[Battle] 커멘더에게 스킬 공격 받았을 때");
            Shift(rules::KnockBack(armour, cs.knockBackAmount, true));
            float d = rules::ShotDamage(armour, cs.category, cs.damage);
            if (!CommanderDebuff(cs, d)) return;
            ApplyDamage(d);
            // Comes before CheckDie, so a shield unit strikes back even on the hit that kills it.
            ShieldStrikesBack();
            CheckDie(true);
            return;
        }
        auto* shot = other->Get<AllyMinionProjectileManager>();
        if (!shot || shot->hasHit) return;
        // One shot hurts one unit only, even if it touches several in the same step.
        shot->hasHit = true;
        // Worked out even for a debuff shot, which does not apply it directly, because a splash
        // further down is scaled from it.
        float d = rules::ShotDamage(armour, shot->projectileCategory, shot->projectileDamage);
        engine::LogDebug("[Battle] Enemy 기본 데미지: {} / 방어유형 : {} / 발사체 타입: {}",
                         shot->projectileDamage, minionData.ArmorTypeID,
                         static_cast<int>(shot->projectileCategory));
        Shift(rules::KnockBack(armour, shot->knockBackAmount, true));
        if (shot->debuffID <= 0 || shot->debuffID == minionData.NotDebuffType) {
            engine::LogDebug("[Battle] 일반공격");
            ApplyDamage(d);
            ShieldStrikesBack();
            CheckDie(false);
        } else {
            // The old debuff and stun are ended first, so two tick routines never run on one unit.
            CancelDebuff();
            CancelStun();
            currentDebuff = shot->debuffID;
            if (shot->debuffID > kEffectCount || !debuffEffects[shot->debuffID - 1]) return;
            StartDebuff(shot->debuffID, shot->debuffDamage, false); // hurts by its ticks alone
        }
        int extra = rules::EffectiveExtraSkill(shot->extraSkillID1, shot->extraSkillID2);
        if (extra <= 0) return;
        auto type = data::RowAt(GlobalState::unitExtraSkillDatas, extra, "UnitExtraSkill").ExtraSkillType;
        // CheckDie has already run, so the state must be tested before a stun. A splash needs no
        // such test and spreads even from a unit this hit killed; damage of 40 at a rate of 0.25
        // spreads as 10.
        if (type == data::ExtraSkillTypeEnumData::Stun && battleState != BattleState::Die) {
            engine::LogDebug("[Battle] 스턴");
            StunFor(shot->stunTime);
        } else if (type == data::ExtraSkillTypeEnumData::Splash) {
            engine::LogDebug("[Battle] 스플래시");
            MakeSplash(object(), HPBar.Get(), true, d * shot->splashDamageRate, isAir);
        }
        return;
    }
    if (hits::IsSplash(*other)) {
        auto* splash = other->Get<SplashObjectManager>();
        // Splash must come from the other side and match the layer: air splash leaves ground units
        // alone, and the reverse.
        if (!splash || !(splash->isFromAlly || splash->isFromCommander) || splash->isToAir != isAir) return;
        engine::LogDebug("[Battle] Enemy 스플래시 기본 데미지: {} / 방어유형 : {}", splash->damage,
                         minionData.ArmorTypeID);
        ApplyDamage(rules::SplashDamage(armour, splash->damage));
        if (splash->extraSkillType == data::ExtraSkillTypeEnumData::Stun) {
            bool canStun = true;
            // The last period is the default when neither source below supplies one. A minion's
            // splash stuns without a roll.
            float period = stunPeriod, accuracy = 0;
            if (auto* shot = other->Get<AllyMinionProjectileManager>()) {
                period = shot->stunTime;
            } else if (Battle().CommanderSplashStun(*other, period, accuracy)) {
                // Accuracy is a fraction: 0.3 becomes 30, so a draw of 12 stuns and a draw of 30
                // does not.
                canStun = accuracy * 100 > static_cast<float>(engine::Random::Range(0, 100));
            }
            engine::LogDebug("[Battle] 스턴 - canStun? [{}]", canStun);
            // Health is tested here because CheckDie runs only afterwards; a dying unit should not
            // enter the stun.
            if (canStun && currentHP > 0) StunFor(period);
        }
        CheckDie(splash->isFromCommander);
    }
}

void EnemyMinionBattleManager::StunFor(float period) {
    // Stored first, because OnStun reads stunPeriod when it starts the release routine.
    stunPeriod = period;
    ChangeBattleState(BattleState::Stun);
    if (isTransporter && emtbm) emtbm->ReportStun(stunPeriod);
}

// Safe to call after any damage: it does nothing while health remains, and the Die test keeps a
// kill from being counted twice in one life.
void EnemyMinionBattleManager::CheckDie(bool byCommander) {
    if (battleState == BattleState::Die || currentHP > 0) return;
    auto& battle = Battle();
    // Only kills credited to the commander feed the anger gauge and the kill count.
    if (byCommander) {
        battle.OnAddAngerSkillGage();
        battle.AddEnemyKill();
        if (!battle.isFood()) battle.CommKill();
    }
    // The count and the item drop are settled before Die switches the object off.
    if (isTransporter) {
        battle.ChangeEnemyTransporterCount(-1);
        battle.DropItem(transform().Position());
        battle.BreakEnemyTransporter();
    }
    ChangeBattleState(BattleState::Die);
}

void EnemyMinionBattleManager::InActivate() {
    object().SetActive(false);
}

void EnemyMinionBattleManager::OnDie() {
    auto p = transform().Position();
    battleState = BattleState::Die;
    // Cleared while dying, so neither the effects nor the debuff clip show when the object is used
    // again.
    ResetDebuffStatus();
    ResetDebuffEffect();
    InActivate();
    LeaveRip(minionData.PrfDie, {p.x, p.y + (isAir ? 1.f : 0.f), p.z * 2});
}

void EnemyMinionBattleManager::StartDebuff(int debuffId, float damage, bool byCommander) {
    // A unit that has just been switched off starts no routine.
    if (object().ActiveInHierarchy())
        triggerDebuffFunc = StartRoutine(TriggerDebuff(debuffId, damage, byCommander));
}

// Ticks once at the start, then after each DebuffTime, and waits one more DebuffTime before
// clearing up. With 3 repeats of 2 seconds the ticks fall at 0, 2 and 4, and the debuff ends at 6.
engine::Routine EnemyMinionBattleManager::TriggerDebuff(int debuffId, float damage, bool byCommander) {
    if (debuffId >= 1 && debuffId <= kEffectCount)
        if (auto* effect = debuffEffects[debuffId - 1].Get()) effect->SetActive(true);
    using D = data::DebuffTypeEnumData;
    // Fire and lightning show by their effects alone; the others change the figure's clip.
    if (debuffId != static_cast<int>(D::Fire) && debuffId != static_cast<int>(D::Lightning))
        animParams.SetInteger(anim.Get(), "debuffType", debuffId);
    const auto& row = data::RowAt(GlobalState::unitDebuffDatas, debuffId, "UnitDebuff");
    if (byCommander && row.DebuffType == data::DebuffTypeEnumData::Lightning) Battle().PlaySfx(109);
    engine::LogDebug("[Battle] TriggerDebuff debuffID: {} / repeatCount: {} / debuffTime: {} / damage: {}",
                     debuffId, row.RepeatCount, row.DebuffTime, damage);
    for (int i = 0; i < row.RepeatCount; ++i) {
        if (i > 0) co_await engine::Seconds(row.DebuffTime);
        // The unit may have died from something else during the wait.
        if (battleState == BattleState::Die) co_return;
        // The result feeds the next tick, so the variation builds up from tick to tick and is not
        // drawn around the first damage each time.
        damage = rules::NextDebuffTick(damage, row.Deviance, EngineDraw());
        ApplyDamage(damage);
        engine::LogDebug("[Battle] in loop -> count[{}] / currentHP: {}", i + 1, currentHP);
        ShieldStrikesBack();
        CheckDie(byCommander);
    }
    if (row.RepeatCount > 0) co_await engine::Seconds(row.DebuffTime);
    engine::LogDebug("[Battle] Finished");
    // Cleared before the reset, so a later CancelDebuff does not try to stop a routine that has
    // already ended.
    triggerDebuffFunc = {};
    ResetDebuff();
}

void EnemyMinionBattleManager::ResetDebuff() {
    ResetDebuffStatus();
    ResetDebuffEffect();
}

void EnemyMinionBattleManager::ResetDebuffStatus() {
    currentDebuff = 0;
    animParams.SetInteger(anim.Get(), "debuffType", 0);
    // The transporter keeps a state of its own, which has to leave the debuff together with this
    // one.
    if (isTransporter && emtbm) emtbm->battleState = BattleState::Idle;
}

void EnemyMinionBattleManager::ResetDebuffEffect() {
    for (auto& e : debuffEffects)
        if (e) e->SetActive(false);
}

void EnemyMinionBattleManager::CancelDebuff() {
    // An empty handle means the last debuff has ended and already cleared its own effects.
    if (!triggerDebuffFunc) return;
    engine::LogDebug("[Battle] 상태이상 리셋");
    StopRoutine(triggerDebuffFunc);
    triggerDebuffFunc = {};
    ResetDebuff();
}

// Clears the debuff's look but leaves its routine running, so its ticks still hurt during the
// stun.
void EnemyMinionBattleManager::OnStun() {
    ResetDebuffStatus();
    ResetDebuffEffect();
    // A new stun replaces the old one in full: a 3 second stun renewed after 2 seconds ends at 5,
    // where the old routine would have released it at 3.
    if (releaseStunFunc) StopRoutine(releaseStunFunc);
    animParams.SetInteger(anim.Get(), "battleState", 99);
    animParams.SetTrigger(anim.Get(), "stun");
    if (stunEffect) stunEffect->SetActive(true);
    battleState = BattleState::Stun;
    if (object().ActiveInHierarchy()) releaseStunFunc = StartRoutine(CoReleaseStun(stunPeriod));
}

engine::Routine EnemyMinionBattleManager::CoReleaseStun(float period) {
    co_await engine::Seconds(period);
    // Cleared first, so CancelStun cannot release the same stun a second time.
    releaseStunFunc = {};
    ReleaseStun();
}

void EnemyMinionBattleManager::ReleaseStun() {
    if (stunEffect) stunEffect->SetActive(false);
    animParams.SetTrigger(anim.Get(), "end");
    // If the unit has died or changed state meanwhile, only the stun's look is ended and the newer
    // state stays.
    if (battleState != BattleState::Stun) return;
    battleState = BattleState::Idle; // leave the stun before the state change can take hold
    ChangeBattleState(isShieldUnit ? BattleState::Walk : BattleState::Idle);
}

// Ends a stun early by the same path as its timer, so the effect, the clip and the state all leave
// it together.
void EnemyMinionBattleManager::CancelStun() {
    if (!releaseStunFunc) return;
    StopRoutine(releaseStunFunc);
    releaseStunFunc = {};
    ReleaseStun();
}

void EnemyMinionBattleManager::PlayFireSound() {
    if (ClockStopped()) return;
    int key = 35;
    // Keys run as 72 plus the unit id, so unit 5 plays 77, except that 13 and 14 swap theirs and
    // play 86 and 85. Ids outside 0 to 26 keep the default.
    if (unitId >= 0 && unitId <= 26) key = unitId == 13 ? 86 : unitId == 14 ? 85 : 72 + unitId;
    Battle().PlaySfx(key);
}

void EnemyMinionBattleManager::InitBodyPart() {
    pose.InitBodyPart(object(), anim ? anim->CurrentClipName() : "");
}

} // namespace units
