#pragma once
/// BattleCinematicBossManager: directs the boss's two acts. When the enemy base falls it plays
/// the entrance (meteors, the warning banner, the camera on the boss side, the allies' regroup,
/// the gauge filling while the boss walks in, the pan back) and hands the battle back; when the
/// boss is dead and the commander's victory clip ends it plays the boss's punishment cut scene
/// before the result screen may open. One per battle scene, boss stage or not.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <functional>
#include <string>

namespace units {

class BattleBossManager;

class BattleCinematicBossManager : public engine::Component {
public:
    struct BossPos {
        engine::Ref<engine::Object> gen, appear;
    };
    struct BattlePosition {
        engine::Ref<engine::Object> player, appearCamera, allyUnit;
        float speed = 2;
        BossPos bossPos;
    };
    using BossStartUnitMove = std::function<void()>;

    static void Describe(engine::Type<BattleCinematicBossManager>& type) {
        type.Field("bossStatID", &BattleCinematicBossManager::bossStatID);
        type.Field("isPlay", &BattleCinematicBossManager::isPlay);
        type.Field("isAppear", &BattleCinematicBossManager::isAppear);
        type.Field("isCutScenePlay", &BattleCinematicBossManager::isCutScenePlay);
        type.Field("testNote", &BattleCinematicBossManager::testNote);
        type.Operation("StartBossCinematic", &BattleCinematicBossManager::StartBossCinematic);
        type.Operation("OnCutScene", &BattleCinematicBossManager::OnCutScene);
    }

    static inline engine::Ref<BattleCinematicBossManager> instance;

    int bossStatID = -1;
    BattlePosition battlePos;
    engine::Ref<engine::Object> meteo, dim, touchPrevention, bossAlarm, bossBox;
    bool isPlay = false;
    BossStartUnitMove bossStartUnitMove;
    engine::Ref<BattleBossManager> bbm;
    bool isAppear = false;
    std::string testNote = "<- 오른쪽 버튼 추가";
    engine::Ref<engine::Object> cutBox, battleFieldBg, cutSceneBox;
    bool isCutScenePlay = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartBossCinematic();
    void SetBossUnitMove(engine::Object& unit);
    void UnitMove(engine::Object& unit);
    void OnCutScene();
    /// The cut scene's end, from its clip's last event.
    void EndCutScene();

private:
    engine::Routine CoStart();
    void ReadBossAhead(int statId);
    engine::Routine CoStartCinematic();
    engine::Routine CoHpFilling();
    engine::Routine CoSetBossInfo();
    engine::Routine CoCameraFromPlayerToMove();
    engine::Routine CoCutScene();
    engine::Routine CoEndCutScene();
    void SetCanvasCamera(bool toCamera);
    void FinishCutScene();

    engine::RoutineHandle hpFilling;
    engine::Ref<engine::Object> cutScene;
};

} // namespace units
