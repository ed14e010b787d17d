#pragma once
/// BattleBossManager: the boss on the field. The entrance gives it its rows and calls it out; it
/// walks in from the right, waits, then attacks in a loop: each attack picks a phase by its hit
/// points, draws one of the phase's skills, plays the skill's clip (whose events fire the shots)
/// and rests for the skill's cool time. Ally shots, skills and splash wear it down through its
/// armour; at zero it dies and the battle is won. There is at most one live boss.

#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/boss/BossRules.h"
#include "units/common/BattleLink.h"
#include "units/common/UnitCommon.h"

#include <map>
#include <string>
#include <vector>

namespace battle {
class HPManager;
}

namespace units {

class BattleCinematicBossManager;

class BattleBossManager : public engine::Component {
public:
    enum class FSMState { IDLE = 0, WALK = 1, ATTACK = 2, DIE = 3 };
    enum class AttackType { Attack1 = 0, Attack2 = 1, Attack3 = 2, Attack4 = 3 };
    struct PhaseData {
        data::UnitBossPhaseData data;
        float triggerFloatHP = 0;
        std::vector<boss::SkillInfo> skillInfoList;
    };

    static void Describe(engine::Type<BattleBossManager>& type) {
        type.Field("ID", &BattleBossManager::ID);
        type.Field("statID", &BattleBossManager::statID);
        type.Field("skillID", &BattleBossManager::skillID);
        type.Field("appearSpeed", &BattleBossManager::appearSpeed);
        type.Field("currentHp", &BattleBossManager::currentHp);
        type.Field("isAppear", &BattleBossManager::isAppear);
        type.Field("isProectileDev", &BattleBossManager::isProectileDev);
        type.Field("devSkillID", &BattleBossManager::devSkillID);
        type.Field("currentPatternNo", &BattleBossManager::currentPatternNo);
        type.Child("hitPoint", &BattleBossManager::hitPoint, "hit_point");
        type.Child("forbiddenPos", &BattleBossManager::forbiddenPos, "ForbiddenPosition");
        type.Child("bulletPosition", &BattleBossManager::bulletPosition, "bullet_position");
        type.Child("hpBar", &BattleBossManager::hpBar, "HPBarEnemy");
        type.Operation("CallBullet", &BattleBossManager::CallBullet);
        type.Operation("PlayFireSound", &BattleBossManager::PlayFireSound);
        type.Operation("PlayBoss05ExtraSound", &BattleBossManager::PlayBoss05ExtraSound);
        type.Operation("CheckDie", &BattleBossManager::CheckDie);
    }

    /// The live boss, or none; a destroyed one counts as none.
    static inline engine::Ref<BattleBossManager> instance;

    Guid guid{};
    int ID = 0;
    int statID = 0;
    int skillID = -1;
    engine::Ref<engine::Object> hitPoint;
    bool isAppear = false;
    float appearSpeed = 1;
    engine::Ref<engine::Object> forbiddenPos;
    engine::Ref<engine::Object> bulletPosition;
    int bulletCnt = -1;
    FSMState currentState = FSMState::IDLE;
    std::vector<PhaseData> phaseList;
    data::UnitBossData bossDataInfo;
    engine::Ref<engine::Animator> anim;
    engine::Ref<BattleCinematicBossManager> bcbm;
    engine::Ref<engine::Object> hpBar;
    float currentHp = 0;
    bool isCoolTime = false;
    bool isDie = false;
    std::map<float, float> coolTimeDic;
    std::map<std::string, float> animTimeDic;
    float waitAttackTime = 2;
    std::map<std::string, engine::Ref<engine::Object>> attackPosDic;
    std::string animParam;
    bool isProectileDev = false;
    int currentPatternNo = 0;
    int devSkillID = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    // Called by the entrance.
    void SetBoss();
    void ComeOut();
    void SetForbiddenPos();
    void SetBulletPool(int id);

    // Clip events.
    void CallBullet(int xPos);
    void PlayFireSound();
    void PlayBoss05ExtraSound();
    void CheckDie();

    void Attack();
    /// Takes one hit from an ally-side object; the amount removed, or 0.
    float TakeHit(engine::Object& other);

private:
    engine::Routine CoStart();
    engine::Routine CoComeOut();
    engine::Routine CoAttackCoolTime(int id, std::string animName);
    void BuildPhases();
    void BuildSkillLots();
    void SetTrigger(std::string_view name);
    void Hurt(float damage);
    const data::UnitArmorTypeData& Armour() const;

    AnimParams animParams;
};

} // namespace units
