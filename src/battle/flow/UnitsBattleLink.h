#pragma once
/// UnitsBattleLink: the battle as the units see it. Each answer comes straight from the battle's
/// own parts (the battle manager, the factory, the commander, the HUD, the camera and the side
/// goals); the battle manager installs it for the units while its scene lives.

#include "engine/scene/Ref.h"
#include "units/common/BattleLink.h"

#include <map>

namespace battle {

class UnitsBattleLink : public units::BattleLink {
public:
    const std::vector<engine::Object*>& Tagged(std::string_view tag) override;
    units::BattleTimeState battleTimeState() const override;
    bool isHandSignal() const override;
    bool isProjectileHide() const override;
    bool IsBossCinematicPlaying() const override;
    bool isFood() const override;
    int stageId() const override;

    engine::Vec3 DestroyZone(std::string_view marker) const override;
    void SetSearchPoint(engine::Vec3 position) override;
    engine::Vec3 EnemyLane(data::GenRowEnumData row) const override;
    float bgBoundLeft() const override;

    engine::Object* GetSplashGen() override;
    engine::Object* GetProjectileGen(const std::string& prfName, units::ShotKind kind) override;
    engine::Object* GetRipGen(const std::string& poolName) override;
    engine::Object* GetParticleGen(const std::string& templateName) override;
    engine::Vec3 CalcBulletHit(const engine::Transform& shot, engine::Vec2 corner) override;
    void GenBulletHit(engine::Vec3 at) override;
    void OnAllyMinionGen(int unitId) override;
    void SetProjectileHide(engine::Object& shot) override;

    engine::Object* Commander() override;
    engine::Object* CommanderHitPoint() override;
    engine::Vec3 medicRecallPosition() override;
    void SetCommanderStatusIdle() override;
    void OnAddAngerSkillGage() override;
    void AddEnemyKill() override;
    void Victory() override;
    void StartBossCinematic() override;
    engine::Object* BossObject() override;
    engine::Object* BossHitPoint() override;
    bool TakeCommanderShot(engine::Object& other, const units::Guid& guid,
                           units::CommanderShot& shot) override;
    bool CommanderSplashStun(engine::Object& splash, float& stunTime, float& accuracy) override;
    bool TakeBossShot(engine::Object& other, units::BossShot& shot) override;
    void CreateBossBulletPool(const std::string& name) override;
    engine::Object* GetBossProjectile(const std::string& name) override;
    void MoveForbidden(engine::Vec3 position) override;
    void HandShotTo(engine::Object& receiver, engine::Object& shot) override;

    float currentFP() const override;
    void SetCurrentFP(float fp) override;
    void BlinkFPGage() override;
    int currentAllyMinionCount() const override;
    int PopulationCap() const override;
    bool SetPeopleCnt(int change) override;
    void HPBarInit(engine::Object& bar, float hp) override;
    void HPBarSet(engine::Object& bar, float hp, float change) override;
    void DropItem(engine::Vec3 from) override;
    void ChangeEnemyTransporterCount(int change) override;

    void DieAllyUnit() override;
    void CommKill() override;
    void BreakEnemyTransporter() override;
    void CallAllyUnit(int unitId) override;
    void PlaySfx(int key) override;

    std::pair<int, int> AllyStatIds(int unitId) const override;
    std::vector<units::DeploySlot> AllyMinionSlots() const override;

private:
    // Each tag's list as found in one frame. The references beside the plain pointers tell which
    // objects went since, should anything be freed before the frame ends.
    struct TaggedList {
        long frame = -1;
        unsigned long long lifetimesSeen = 0;
        std::vector<engine::Object*> objects;
        std::vector<engine::Ref<engine::Object>> refs;
    };
    std::map<std::string, TaggedList, std::less<>> tagged_;
};

} // namespace battle
