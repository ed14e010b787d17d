/*
 * Runs one visit of the officer: Init places him and loads his rows, a clip or a changed
 * battleState then starts the heal and the walk back, and switching the object off ends the visit.
 * SetCollision runs beside these phases and can end them early through OnDie. Both endings pass
 * through OnDisable, which gives the headcount back.
 */
#include "units/officer/TechnicalOfficerManager.h"

#include "units/common/HitRules.h"
#include "units/common/SandBox.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "units/common/BattleLink.h"
#include "units/common/SplashObjectManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

#include <cmath>

namespace units {

using data::GlobalState;

void TechnicalOfficerManager::Awake() {
    // Init chooses its source of rows by this flag, so it is settled before the first life.
    isSandBoxMode = units::SandBox::instance != nullptr;
    // The officer replaces the ordinary ally component on his template.
    if (auto* ally = object().Get<AllyMinionBattleManager>()) engine::World::Get().Destroy(*ally);
    anim = object().Get<engine::Animator>();
}

void TechnicalOfficerManager::Start() {
    animParams.List(anim.Get());
}

void TechnicalOfficerManager::Init() {
    // Lifts a reused officer out of the Die or BackWalk his last life ended in; while the state is
    // Die, SetCollision ignores every contact.
    OnSwoop();
    engine::Vec3 at = Battle().medicRecallPosition();
    transform().SetPosition({at.x, at.y, transform().Position().z});
    if (isSandBoxMode) {
        units::SandBox::Get().InitAllyMinionStat(unitId, minionData, minionAttData, minionHpData);
    } else {
        auto [attId, hpId] = Battle().AllyStatIds(unitId);
        minionData = data::RowAt(GlobalState::unitAllyMinionsDatas, unitId, "UnitAllyMinion");
        minionAttData =
            data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, attId, "UnitAllyMinionStat_ATT");
        minionHpData = data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, hpId, "UnitAllyMinionStat_HP");
    }
    currentHP = maxHP = minionHpData.HP;
    if (HPBar) Battle().HPBarInit(*HPBar, maxHP);
    mainProjectile = AllyMinionBattleManager::GetProjectileInfo(minionData.MainProjectileID);
    // Set last, so a disable before the rows are in gives no headcount back. OnDisable clears it,
    // which makes the return happen once a life.
    deployed = true;
}

void TechnicalOfficerManager::OnDisable() {
    if (!deployed) return;
    deployed = false;
    // A battle being left has no headcount to give back to.
    if (BattleLink::instance) Battle().SetPeopleCnt(-minionData.AllyMinionCount);
}

void TechnicalOfficerManager::LateUpdate() {
    // The entries set both fields, so one called directly is not run again here; the two differ
    // only when battleState is written from outside.
    if (battleState == prevBattleState) return;
    switch (battleState) {
    case BattleState::Die:
        OnDie();
        break;
    case BattleState::Heal:
        OnHeal();
        break;
    case BattleState::Swoop:
        OnSwoop();
        break;
    case BattleState::BackWalk:
        OnBackWalk();
        break;
    }
}

void TechnicalOfficerManager::OnSwoop() {
    // The animator's numbers are not those of this class's enum: Swoop is 2 but sends 0, BackWalk
    // is 3 but sends 2.
    animParams.SetInteger(anim.Get(), "battleState", 0);
    battleState = prevBattleState = BattleState::Swoop;
    Battle().PlaySfx(57);
}

void TechnicalOfficerManager::OnHeal() {
    animParams.SetTrigger(anim.Get(), "mainAttack");
    FireHeal();
    battleState = prevBattleState = BattleState::Heal;
}

void TechnicalOfficerManager::FireHeal() {
    engine::Object* o = Battle().GetProjectileGen(minionData.PrfName, ShotKind::Main);
    engine::Object* aim = Battle().CommanderHitPoint();
    if (!o || !aim) return;
    auto* shot = o->Get<AllyMinionProjectileManager>();
    if (!shot) throw engine::Error(o->Name() + " has no AllyMinionProjectileManager");
    shot->LoadShooter(minionData, minionAttData);
    // The amount to heal travels in projectileDamage; SetCollision reads the same field when a
    // healer's shot reaches the officer.
    shot->projectileDamage =
        rules::EnemyShotDamage(static_cast<float>(minionAttData.MainProjDamage), EngineDraw());
    shot->stunTime = minionAttData.StunTime;
    shot->trajectoryID = minionData.MainTrajectoryID;
    shot->projectileID = minionData.MainProjectileID;
    shot->targetPos = aim;
    shot->targetVector = aim->transform.Position();
    shot->canAttackAir = false;
    shot->Launch(transform().Position(), bulletPosition.Get());
}

void TechnicalOfficerManager::OnBackWalk() {
    animParams.SetInteger(anim.Get(), "battleState", 2);
    battleState = prevBattleState = BattleState::BackWalk;
    StartRoutine(CoBackWalk());
}

engine::Routine TechnicalOfficerManager::CoBackWalk() {
    // With a speed of 0 he would never reach the left bound and would hold his headcount, so 0
    // becomes 2. At 2, a frame of 0.02 s moves him 0.04 to the left.
    float speed = minionData.WalkSpeed != 0 ? minionData.WalkSpeed : 2;
    while (true) {
        if (transform().Position().x <= Battle().bgBoundLeft()) {
            object().SetActive(false);
            co_return;
        }
        // The wait comes before the position is read, so he takes up the walk from wherever he
        // stands when the cinematic ends.
        if (Battle().IsBossCinematicPlaying())
            co_await engine::Until([] { return !Battle().IsBossCinematicPlaying(); });
        auto p = transform().Position();
        transform().SetPosition({p.x - speed * engine::Time::DeltaTime(), p.y, p.z});
        co_await engine::NextFrame();
    }
}

void TechnicalOfficerManager::OnDie() {
    auto p = transform().Position();
    // The state is set before the object goes off, and SetCollision checks it, so a further
    // contact cannot kill him twice. SetActive(false) leads to OnDisable, which frees the
    // headcount.
    battleState = prevBattleState = BattleState::Die;
    object().SetActive(false);
    LeaveRip("MinionRipInf", p);
}

void TechnicalOfficerManager::PlayBatteryTakeOutSound() {
    Battle().PlaySfx(58);
}

void TechnicalOfficerManager::InitBodyPart() {
    pose.InitBodyPart(object(), anim ? anim->CurrentClipName() : "");
}

void TechnicalOfficerManager::SetCollision(engine::Object* other) {
    if (!other || battleState == BattleState::Die) return;
    const auto& armour = ArmourRow(minionData.ArmorTypeID);
    if (hits::IsAllyShot(*other)) {
        auto* shot = other->Get<AllyMinionProjectileManager>();
        // Ordinary ally shots and an officer's own heal shot have no effect on him. A heal that
        // does not fit his armour is not used up either, as DestroySelf comes only after the
        // healing.
        if (!shot || shot->isMedicName == HealKind::None || shot->isMedicName == HealKind::TechnicalOfficer)
            return;
        if (!rules::HealFits(armour.Type, shot->isMedicName)) return;
        // Fractions are dropped: a shot of 12.7 heals 12.
        GainHp(currentHP, maxHP, HPBar.Get(), std::floor(shot->projectileDamage));
        shot->DestroySelf();
        return;
    }
    if (hits::IsEnemyShot(*other)) {
        BossShot values;
        if (!TakeEnemyShot(*other, values)) return;
        auto p = transform().Position();
        transform().SetPosition({p.x + rules::KnockBack(armour, values.knockBackAmount, false), p.y, p.z});
        float d = rules::ShotDamage(armour, values.category, values.damage);
        engine::LogInfo("[Battle] 계산된 데미지: {}", d);
        LoseHp(currentHP, HPBar.Get(), d);
        if (currentHP <= 0) OnDie();
        // Worked from d, the damage after armour: 40 at a rate of 0.5 gives 20. This runs after
        // OnDie too, so a killing shot still makes its splash.
        if (values.splashDamageRate > 0) {
            engine::LogInfo("Splash dmg: {}, rate: {} ===> {}", d, values.splashDamageRate,
                            d * values.splashDamageRate);
            MakeSplash(object(), HPBar.Get(), false, d * values.splashDamageRate, false);
        }
        return;
    }
    if (hits::IsSplash(*other)) {
        auto* splash = other->Get<SplashObjectManager>();
        if (!splash) return;
        engine::LogInfo("[Battle] Ally 스플래시 기본 데미지: {} / 방어유형 : {}", splash->damage,
                        minionData.ArmorTypeID);
        float d = rules::SplashDamage(armour, splash->damage);
        engine::LogInfo("[Battle] 계산된 데미지: {}", d);
        LoseHp(currentHP, HPBar.Get(), d);
        if (currentHP <= 0) OnDie();
    }
}

} // namespace units
