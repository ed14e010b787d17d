#pragma once
/// FireFightManager: the artillery duel's rules on its scene. It reads the layout and the stage's
/// duel row, resolves the commander's shots on the hidden fleet (single or, for an ad coin, 3 x 3),
/// places hit and miss markers, counts hits by ship kind, hands the turn to the enemy on a miss and
/// ends the duel when the fleet or the commander's lives run out. The enemy's turn runs through
/// the clips of its board and shells, which call back through FireFightAnimEventManager.

#include "campaign/duel/DuelRules.h"
#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace campaign::duel {

class FireFightModalManager;

class FireFightManager : public engine::Component {
public:
    /// The units' state values the duel borrows for its own state.
    enum class State { Die = 4, Idle = 2, Victory = 7 };

    static void Describe(engine::Type<FireFightManager>& type);
    static inline engine::Ref<FireFightManager> instance;

    // Set-up and state.
    int stageId = -1;
    data::StageStageData stageData{};
    data::FireFightInfoData fightInfoData{};
    float enemyAccuracy = 0;
    State battleState = State::Idle;
    bool isPause = true;
    float battleTime = 0;
    int btnSize = 52;
    // Developer markers: which variants and which cell the two marker buttons place.
    int genAttHit = 0, genAttMiss = 0;
    engine::Vec2 tempGenPos{0, 0};
    std::vector<int> fightMap;
    Grid cannonInfo{};
    FleetCount remainedCannonCnt;
    int commMaxLifeCnt = 0, commCurrLifeCnt = 0;
    int enemyMaxLifeCnt = kFleetCells, enemyCurrLifeCnt = kFleetCells;
    int poolGOCnt = 0;
    int adCoinAttCnt = 0;
    bool isAdCoinMode = false;
    std::string animParamNameIsOnAdCoin = "isOn";
    float commDmgRunningTime = 0.6f, commCannonRunningTime = 0.8f;
    /// The cannon's state that plays the shot; its clip's length is the shot's.
    std::string cannonFireState = "Fire";

    // Marker variants (template names) and their pools.
    std::vector<std::string> enemyBtnHit, enemyBtnMiss;
    std::string explosion = "DuelBlast";
    std::map<std::string, engine::Ref<engine::Object>> attPoolDict;
    std::map<std::string, std::vector<engine::Ref<engine::Object>>> attHitPoolDict, attMissPoolDict,
        explosionPoolDict;

    // Screen objects.
    engine::Ref<engine::Object> commStandby, commDmg, commCannon, enemyBombMiss, enemyBombHit, block, turnMy,
        turnEnemy, animAdCoin, imgNoAdCoin, enemyBtnGrid, enemyAttPool, enemyZone;
    engine::Ref<engine::ui::Image> commGage, enemyGage;
    engine::Ref<engine::ui::Text> txtAccuracy, txtADCoin;
    FireFightModalManager* ffmm = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void OnAttack();
    /// Fires at a cell as a press of its button would (the press reads the button's name).
    void AttackCell(int row, int col);
    bool SetMapUI(int rowIdx, int colIdx);
    void OnCommAttackDmgHandle(int cannonCnt);
    void OnEnemyAttack();
    void OnEnemyAttackDmgHandle();
    void ChangeTurnToCommander();
    void ResetCommStatus(bool isBlockActive);
    void RefreshAdCoinStatus();
    void OnToggleAdCoinMode();
    void OnShowNoADCoin();
    engine::Object* OnGenAttHit(int idx, int row, int col);
    engine::Object* OnGenAttMiss(int idx, int row, int col);
    engine::Object* OnGenExplosion(int row, int col);
    /// Developer buttons: place a hit or miss marker at `tempGenPos` (x the column, y the row)
    /// to look at the art; the duel's counts don't change.
    void TempGenAttHit();
    void TempGenAttMiss();

private:
    engine::Routine EndAction(bool isAttackByComm, bool isMiss, bool isCleared, float initDelayTime);
    engine::Routine CoHideAfter(engine::Ref<engine::Object> obj, float seconds);
    void BuildPools();
    void BuildPool(const std::string& variant,
                   std::map<std::string, std::vector<engine::Ref<engine::Object>>>& into);
    engine::Object* TakeMarker(std::map<std::string, std::vector<engine::Ref<engine::Object>>>& pools,
                               const std::vector<std::string>& variants, int idx, int row, int col);
    void ShowIconSunk(int kind, int index);
    void SetAdCoinToggle();
    engine::Animator* AnimatorOf(const engine::Ref<engine::Object>& obj) const;
    float FirstClipLength(const engine::Ref<engine::Object>& obj, float fallback) const;
    void Fire(data::SFXKeyEnumData key) const;
    engine::Vec2 CellPoint(int row, int col) const { return CellCentre(btnSize, row, col); }
};

} // namespace campaign::duel
