#pragma once
/// PlayerManager: the commander on the battlefield. The HUD walks it and presses its skills, its
/// clips call back at fixed points to fire skill objects and end skill states, hits on its
/// trigger cost it hit points, and its death, time-out or victory hands the end of the battle to
/// the battle manager. On the upgrade screen's figure every battle operation does nothing.

#include "battle/commander/CommanderRules.h"
#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <array>
#include <string>
#include <vector>

namespace battle {

class BattleControllerManager;
class HPManager;

class PlayerManager : public engine::Component {
public:
    static void Describe(engine::Type<PlayerManager>& type);
    static inline engine::Ref<PlayerManager> instance;

    struct SkillPos {
        engine::Ref<engine::Object> bullet, sword, kick;
    };
    /// One spent casing: its animator and the clip it plays when thrown.
    struct AnimInfo {
        engine::Ref<engine::Animator> anim;
        std::string clipName;
    };
    /// The spent casings of one skill type.
    struct EmptyBullet {
        data::SkillTypeEnumData skillType = data::SkillTypeEnumData::None;
        int lastActiveListIdx = -1;
        std::vector<AnimInfo> list;
    };
    /// The tactic values the battle reads.
    struct Stats {
        float walkSpeed = 5, hp = 100, hpIncrease = 0, mp = 0, mpIncrease = 0, angerIncrease = 0, fp = 0,
              allyMinionMaxCount = 0;
    };

    bool canMove = false;
    BattleState battleState = BattleState::Idle;
    float idleTime = 5;
    float idleTimer = 0;
    float moveSpeed = 5;
    float currentHp = 100;
    float maxHp = 200;
    float maxMp = 0;
    float increaseMp = 0;
    engine::Ref<HPManager> hpBar;
    engine::Ref<engine::Object> hitPoint;
    engine::Ref<engine::Object> medicRecallPosition;
    bool canManaSkill = true;
    bool canPowerSkill = true;
    data::SkillTypeEnumData currentSkillType = data::SkillTypeEnumData::None;
    SkillPos skillPos;
    std::array<int, 3> angerSkillUseCnt{};
    int enemyKillCnt = 0;
    engine::Ref<engine::Object> swordColl, kickColl, hammerColl, firethrowerColl;
    bool isSceneCommanderUpgrade = false;
    engine::Ref<engine::Object> emptyBulletPool;
    /// The field's dim, shown when the commander falls.
    engine::Ref<engine::Object> dim;
    /// By skill type value; each figure's "casings" group holds, under the type's name, one
    /// object per casing, named after the clip it plays.
    std::vector<EmptyBullet> emptyBulletList;
    data::UnitCommanderData commanderData;
    Stats stats;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void SetCommanderStatus(BattleState state);
    void SetWalkBoolAnim(int flag);
    void AttackSkillAction(data::SkillTypeEnumData type);
    void NoMana();
    void NoFood();
    void OnHandSignal();
    void EndHandSignal();
    void OnJawEndure();
    void EndJawEndure();
    void CallAngerSkill(int lv);
    void OnAddAngerSkillGage(int angerGage);
    void SetCollision(engine::Object& other);
    void Victory();
    void SetTimeoutStatus();
    void Die();
    engine::Routine CoAddHp();
    static data::SkillTypeEnumData GetSkillType(int skillId);
    /// Copies the casings of an equipped skill's type into the casing pool.
    void SetEmptyBulletPool(int skillType);
    /// Throws one casing of the type out of the gun.
    void SplashEmptyBullet(data::SkillTypeEnumData skillType);
    /// The equipped skill id of a type, from the commander's slots; -1 when none is equipped.
    int EquippedSkillId(data::SkillTypeEnumData type) const;
    /// The Defence of the equipped grit-endure skill's attack row (0 when none is equipped).
    float GritEndureDefence() const;

    // Clip events.
    void CallBullet();
    void CallSword();
    void CallKick();
    void CallFirethrower();
    void CallHammer();
    void EndManaSkill();
    void CallAngerSkillProjectileLv01();
    void CallAngerSkillProjectileLv02(int sequence);
    void CallAngerSkillProjectileLv03();
    void EndPowerSkill();
    void RepeatJawEndure();
    void StartNoManaAction();
    void EndNoManaAction();
    void PoseReset();
    void SetBattleStatus(int state);

private:
    void UpdateMove(int direction);
    void Trigger(std::string_view name);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    void HandOutMelee(engine::Ref<engine::Object>& keep, int sfx);
    void FireAngerShot(int level, int index);
    void FlashHit();
    void ReadCasings();
    engine::Routine CoHandSignal();
    engine::Routine CoDefenceDamage();

    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle handSignal;
};

/// The tactic values of the selected commander (its row's columns and the slot's tactic levels).
PlayerManager::Stats LoadCommanderStats(const data::UnitCommanderData& row);
/// The attack row of a skill at its current level.
const data::UnitCommanderStat_Skill_AttackData* SkillAttackRow(int skillId);
/// The skill ids in the commander's skill slots.
std::vector<int> CommanderSkillSlots();

} // namespace battle
