/*
 * Drives the boss through a small state machine: routines set currentState over time and Update
 * acts on it each frame. Start builds the phases and shot pools from the data rows, while SetBoss
 * and ComeOut place the boss and walk it in. From then on Attack and CoAttackCoolTime hand over to
 * each other through isCoolTime, and CallBullet fires with the skillID and animParam that Attack
 * left behind. Hits enter through OnTriggerEnter and TakeHit; Hurt only marks the death, and
 * Update turns it into the victory.
 */
#include "units/boss/BattleBossManager.h"

#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"
#include "units/boss/BattleCinematicBossManager.h"
#include "units/boss/BossBattle.h"
#include "units/boss/BulletBossProjectile.h"
#include "units/common/HitRules.h"
#include "units/common/SplashObjectManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"

#include <cmath>

namespace units {

using data::GlobalState;

namespace {
const data::UnitBossStatData& StatRow(int statId) {
    return data::RowAt(GlobalState::unitBossStatDatas, statId, "UnitBossStat");
}
const data::UnitBossSkillData& SkillRow(int skillId) {
    return data::RowAt(GlobalState::unitBossSkillDatas, skillId, "UnitBossSkill");
}
bool ClockEnded() {
    return Battle().battleTimeState() == BattleTimeState::End;
}
} // namespace

void BattleBossManager::Awake() {
    anim = object().Get<engine::Animator>();
    engine::ClaimInstance(instance, this);
}

void BattleBossManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void BattleBossManager::Start() {
    animParams.List(anim.Get());
    StartRoutine(CoStart());
}

engine::Routine BattleBossManager::CoStart() {
    if (!bcbm) bcbm = BattleCinematicBossManager::instance.Get();
    bossDataInfo = data::RowAt(GlobalState::unitBossDatas, ID, "UnitBoss");
    BuildPhases();
    if (phaseList.empty()) co_await engine::Until([this] { return !phaseList.empty(); });
    BuildSkillLots();
    // Markers are stored under names such as Attack2Pos because CallBullet looks them up as
    // animParam plus Pos; a missing one is left out.
    for (int n = 1; n <= 4; ++n) {
        std::string name = fmt::format("Attack{}Pos", n);
        if (engine::Object* marker = object().Find(name)) attackPosDic[name] = marker;
    }
}

void BattleBossManager::BuildPhases() {
    const float fullHp = StatRow(statID).Hp;
    for (int id : bossDataInfo.SkillPhaseIDs) {
        PhaseData phase;
        phase.data = data::RowAt(GlobalState::unitBossPhaseDatas, id, "UnitBossPhase");
        // TriggerHP is a percentage of full hit points: with Hp 2000 and TriggerHP 50 the
        // threshold is 1000, in the same unit as currentHp, which Attack passes alongside it to
        // ChoosePhase.
        phase.triggerFloatHP = fullHp * phase.data.TriggerHP / 100;
        phaseList.push_back(std::move(phase));
    }
}

void BattleBossManager::BuildSkillLots() {
    for (auto& phase : phaseList) {
        phase.skillInfoList = boss::BuildSkillLots(phase.data.BossSkillIDs);
        for (const auto& lot : phase.skillInfoList)
            SetBulletPool(lot.id);
    }
}

void BattleBossManager::SetBulletPool(int id) {
    BossBattle::CreateBulletPool(SkillRow(id).ProjectilePrefName);
}

void BattleBossManager::SetBoss() {
    if (!object().ActiveSelf()) object().SetActive(true);
    if (!bcbm) bcbm = BattleCinematicBossManager::instance.Get();
    if (bcbm && bcbm->battlePos.bossPos.gen)
        transform().SetPosition(bcbm->battlePos.bossPos.gen->transform.Position());
}

void BattleBossManager::ComeOut() {
    StartRoutine(CoComeOut());
}

engine::Routine BattleBossManager::CoComeOut() {
    engine::Object* gen = bcbm ? bcbm->battlePos.bossPos.gen.Get() : nullptr;
    engine::Object* appear = bcbm ? bcbm->battlePos.bossPos.appear.Get() : nullptr;
    if (gen) {
        engine::Ref<engine::Object> genRef(gen);
        // The comparison is exact, relying on SetBoss having copied this very position; a marker
        // destroyed meanwhile also ends the wait.
        co_await engine::Until(
            [this, genRef] { return !genRef || transform().Position() == genRef->transform.Position(); });
    }
    const float appearX = appear ? appear->transform.Position().x : transform().Position().x;
    // Walks left only: without an appear marker, appearX is the boss's own x and the loop is
    // skipped.
    while (transform().Position().x > appearX) {
        currentState = FSMState::WALK;
        auto p = transform().Position();
        // The max stops the last step from overshooting: at x 5.1 with appearX 5, speed 1 and a
        // 0.2 second frame, 4.9 becomes 5 and the loop ends.
        transform().SetPosition({std::max(appearX, p.x - appearSpeed * engine::Time::DeltaTime()), p.y, p.z});
        co_await engine::NextFrame();
    }
    currentState = FSMState::IDLE;
    currentHp = StatRow(statID).Hp;
    if (hpBar) Battle().HPBarInit(*hpBar, currentHp);
    // CoSetBossInfo waits for this flag to end the entrance, so the hit points and the bar are
    // filled first.
    isAppear = true;
    co_await engine::Seconds(waitAttackTime);
    currentState = FSMState::ATTACK;
    // True means the rest is over and Update may start an attack, not that a rest is running.
    isCoolTime = true;
}

void BattleBossManager::SetForbiddenPos() {
    if (forbiddenPos) BossBattle::MoveForbidden(forbiddenPos->transform.Position());
}

void BattleBossManager::SetTrigger(std::string_view name) {
    animParams.SetTrigger(anim.Get(), name);
}

void BattleBossManager::Update() {
    if (ClockEnded()) return;
    switch (currentState) {
    case FSMState::IDLE:
        SetTrigger("Idle");
        break;
    case FSMState::WALK:
        SetTrigger("Walk");
        break;
    case FSMState::ATTACK:
        if (isCoolTime) Attack();
        break;
    case FSMState::DIE:
        // The DIE state can be met on many frames; isDie lets the trigger and Victory run just
        // once.
        if (!isDie) {
            isDie = true;
            SetTrigger("Die");
            Battle().Victory();
        }
        break;
    }
}

void BattleBossManager::Attack() {
    // Cleared at once because the state stays ATTACK while the clip plays; otherwise Update would
    // start another attack on the next frame.
    isCoolTime = false;
    engine::LogInfo("보스 공격 시작");
    std::vector<float> triggers;
    triggers.reserve(phaseList.size());
    for (const auto& phase : phaseList)
        triggers.push_back(phase.triggerFloatHP);
    int phase = boss::ChoosePhase(currentHp, triggers);
    if (phase < 0) return;
    currentPatternNo = phase;
    engine::LogInfo("보스 - 현재 {}번째 공격 패턴", phase);
    const auto& lots = phaseList[static_cast<size_t>(phase)].skillInfoList;
    int roll = lots.size() == 1 ? 0 : engine::Random::Range(1, 101);
    skillID = boss::DrawSkill(lots, roll);
    if (isProectileDev) skillID = devSkillID;
    if (skillID < 0) return;
    const auto& skill = SkillRow(skillID);
    animParam = skill.AnimParam;
    SetTrigger(animParam);
    StartRoutine(CoAttackCoolTime(skillID, skill.AnimClip));
}

// Runs from the start of one attack until the next may begin: a 2 second clip and an AttCoolTime
// of 3 give about 5 seconds. The clip name is taken by value because the routine lives on after
// Attack has returned.
engine::Routine BattleBossManager::CoAttackCoolTime(int id, std::string animName) {
    // CallBullet adds one before use, so the attack's first shot has index 0.
    bulletCnt = -1;
    // Clip lengths are looked up once per name; a clip that isn't found is stored as 0, so the
    // rest starts without waiting for it.
    if (!animTimeDic.count(animName)) {
        float length = 0;
        if (anim)
            for (const auto& clip : anim->Clips())
                if (clip.name == animName) {
                    length = clip.length;
                    break;
                }
        animTimeDic[animName] = length;
    }
    co_await engine::Seconds(animTimeDic[animName]);
    currentState = FSMState::IDLE;
    const float rest = SkillRow(id).AttCoolTime;
    coolTimeDic.emplace(rest, rest);
    co_await engine::Seconds(coolTimeDic[rest]);
    isCoolTime = true;
    engine::LogInfo("보스 - 쿨타임 해제");
    currentState = FSMState::ATTACK;
}

void BattleBossManager::CallBullet(int xPos) {
    if (ClockEnded() || skillID < 0) return;
    bulletCnt += 1;
    const auto& skill = SkillRow(skillID);
    const auto& stat = StatRow(statID);
    engine::LogInfo("보스 - SkillID : {} / {}번째 발사체 호출", skillID, bulletCnt);
    engine::Object* shot = BossBattle::GetBossProjectile(skill.ProjectilePrefName);
    if (!shot) return;
    auto* projectile = shot->Get<BulletBossProjectile>();
    if (!projectile) projectile = &shot->Add<BulletBossProjectile>();
    // Shots come from a pool, so these fields are overwritten on each use, and before SetActive,
    // so that the shot wakes with its own values.
    projectile->data = skill;
    projectile->bossID = ID;
    projectile->bossDefaultDamage = stat.DefaultDamage;
    projectile->animParam = animParam;
    engine::Vec3 muzzle = bulletPosition ? bulletPosition->transform.Position() : transform().Position();
    engine::Vec3 at = muzzle;
    // Only x is taken from the marker; height and depth stay those of the muzzle. With animParam
    // Attack2, the third shot (bulletCnt 2) uses child 2 of Attack2Pos, and shots beyond the last
    // child keep the muzzle's x.
    if (xPos == 1) {
        auto marker = attackPosDic.find(animParam + "Pos");
        if (marker != attackPosDic.end() && marker->second && bulletCnt < marker->second->ChildCount())
            at.x = marker->second->Child(bulletCnt).transform.Position().x;
    }
    shot->transform.SetPosition(at);
    shot->SetActive(true);
}

void BattleBossManager::PlayFireSound() {
    Battle().PlaySfx(static_cast<int>(boss::FireSound(ID, animParam)));
}

void BattleBossManager::PlayBoss05ExtraSound() {
    Battle().PlaySfx(static_cast<int>(data::SFXKeyEnumData::DoraRailGunMiniCannonWork));
}

void BattleBossManager::CheckDie() {
    if (currentState != FSMState::DIE && currentHp <= 0) currentState = FSMState::DIE;
}

const data::UnitArmorTypeData& BattleBossManager::Armour() const {
    return ArmourRow(bossDataInfo.ArmorTypeID);
}

void BattleBossManager::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.other) TakeHit(*contact.other);
}

float BattleBossManager::TakeHit(engine::Object& other) {
    if (currentState == FSMState::DIE) return 0;
    const auto& armour = Armour();
    float damage = 0;
    if (hits::IsAllyShot(other)) {
        if (hits::IsHealShot(other.Name())) return 0;
        CommanderShot commander;
        if (Battle().TakeCommanderShot(other, guid, commander)) {
            damage = rules::ShotDamage(armour, commander.category, commander.damage);
        } else if (auto* shot = other.Get<AllyMinionProjectileManager>()) {
            // hasHit lets a shot count once, even if it touches the boss again.
            if (shot->hasHit) return 0;
            shot->hasHit = true;
            damage = rules::ShotDamage(armour, shot->projectileCategory, shot->projectileDamage);
            // The first positive id wins: 0 and 7 give 7, while 4 and 7 give 4 and the second is
            // ignored.
            int extra = shot->extraSkillID1 > 0 ? shot->extraSkillID1
                                                : (shot->extraSkillID2 > 0 ? shot->extraSkillID2 : 0);
            if (extra > 0 &&
                data::RowAt(GlobalState::unitExtraSkillDatas, extra, "UnitExtraSkill").ExtraSkillType ==
                    data::ExtraSkillTypeEnumData::Splash) {
                engine::LogInfo("[Battle] 스플래시");
                // Taken from the damage after armour: 80 at a rate of 0.5 splashes for 40.
                float splashDamage = damage * shot->splashDamageRate;
                engine::LogInfo("Splash dmg: {}, rate: {} ===> {}", damage, shot->splashDamageRate,
                                splashDamage);
                // The boss's own splash stays on the ground: aircraft beside it are out of reach.
                MakeSplash(object(), hpBar.Get(), true, splashDamage, false);
            }
        } else {
            CheckDie();
            return 0;
        }
    } else if (hits::IsSplash(other)) {
        auto* splash = other.Get<SplashObjectManager>();
        // Splash counts only when it comes from an ally or the commander; other splash does the
        // boss no harm.
        if (!splash || !(splash->isFromAlly || splash->isFromCommander)) return 0;
        engine::LogInfo("[Battle] Enemy 스플래시 기본 데미지: {} / 방어유형 : {}", splash->damage,
                        bossDataInfo.ArmorTypeID);
        damage = rules::SplashDamage(armour, splash->damage);
        engine::LogInfo("[Battle] 계산된 데미지: {}", damage);
    } else {
        return 0;
    }
    Hurt(damage);
    return damage;
}

void BattleBossManager::Hurt(float damage) {
    LoseHp(currentHp, hpBar.Get(), damage);
    if (currentState != FSMState::DIE && currentHp <= 0) currentState = FSMState::DIE;
}

} // namespace units
