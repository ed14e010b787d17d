#pragma once
/// ChapterManager: the chapter map. It works out the next battle stage from the slot's clears,
/// draws one chapter of one difficulty (title, stars against the star gate, twelve icons with
/// their pawns, the bonus stages' openness), moves between chapters and difficulties and opens
/// the scene's dialogs. It never writes the clear records; a stage touch sets the stage to play.

#include "campaign/map/MapRules.h"
#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
class Image;
} // namespace engine::ui
namespace engine {
class Animator;
}

namespace campaign {

class ChapterStageIconManager;

class ChapterManager : public engine::Component {
public:
    enum class StageName {
        inGame01 = 1,
        inGame02,
        inGame03,
        inGame04,
        inGame05,
        inGame06,
        inGame07,
        inGame08,
        inGame09,
        inGame10,
        miniGame_fire,
        miniGame_food
    };
    struct MapPawnPositionByChapter {
        struct PawnPositionsByName {
            StageName stage{};
            engine::Vec2 pos{0, 0};
        };
        int chapter = 0;
        engine::Ref<engine::Object> map;
        std::vector<PawnPositionsByName> pawnPos;
    };

    static void Describe(engine::Type<ChapterManager>& type);
    static inline engine::Ref<ChapterManager> instance;

    bool isWarOver = false;
    std::vector<ChapterStageIconManager*> stageIcons;
    std::vector<MapPawnPositionByChapter> mapPawnPosByChapter;
    int chapterLen = 0;
    data::DifficultyEnumData nextBattleDifficulty{}, currDifficulty{};
    int nextBattleChapter = 1, currChapter = 1;
    std::optional<data::StageStageData> lastClearStageData;
    data::StageStageData nextBattleStageData{};
    data::StageChapterData chapterData{};
    int battleSwordStageId = -1;
    std::vector<int> stageIdsInChapter;
    std::string animHardCoverParam = "hardmode";
    int localizationNormalBtnId = 52, localizationHardBtnId = 53, localizationBossId = 135;
    bool isDebug = false;
    int starCnt = 0, starCntToPass = 0;
    bool isLastStageIsBoss = false;
    int nextBattleStageId = 0, lastClearStageId = -1;
    /// Canvas pixels per table unit of the icon positions.
    float pawnScale = 95;
    float pawnScaleY = 110;
    float pawnOffsetY = -30;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetNextBattleStageID();
    void SetChapterData();
    void OnToggleHardCover(bool isHardMode);
    void SetChapterBtnStatus(int chapter);

    void InitIconStatus(ChapterStageIconManager& icon);
    void SetAllyFlag(ChapterStageIconManager& icon, int starCount);
    void SetEnemyFlag(ChapterStageIconManager& icon);
    void SetBonusFirePawn(ChapterStageIconManager& icon, bool isOpen, bool isCleared);
    void SetBonusFoodPawn(ChapterStageIconManager& icon, bool isOpen, bool isCleared);
    void SetAllyLion(ChapterStageIconManager& icon, bool starsAbove);
    void SetEnemyEagle(ChapterStageIconManager& icon);

    void OnBtnToggleDifficulty(bool isNormal);
    void OnMoveChapterPrev();
    void OnMoveChapterNext();

    void OnCallCheckStarModal(int starCount);
    void OnCallBattleInfoModal(int stageId);
    void OnCallSubmissionInfoModal(int stageId);
    void OnCallMinigameFireModal(int stageId);
    void OnCallBattleSwordModal(int stageId);
    void OnCallBattleSwordFightingModal(int stageIdx, bool isCreditKnight);
    void OnCallBattleSwordResultModal(int stageIdx, bool isCreditKnight, bool isWin);
    void OnCallItemCheckResModal(const std::vector<campaign::ItemSaleInfo>& itemSaleInfos,
                                 bool isSupplyBoxLost, int stageId);
    /// Ends the raid once its result closes: no sword, nothing stored, the raid's dialogs hidden.
    void OnClearBattleSword();
    /// Developer control: lands a new raid as if one were coming and redraws the marks.
    void TempBattleSwordStage();
    void SetBattleSword(ChapterStageIconManager& icon);
    void ResetBattleSword(ChapterStageIconManager& icon);
    void OnCallItemCheckModal(const std::vector<campaign::ItemQtyNow>& itemQtyNows, int supplyBoxCnt);

    int StageIdx(int stageId) const;

private:
    void ReadPawnPositions();
    void ShowDifficultyButtons(bool isNormal);
    void SetBattleSwordStage();
    void SetBattleSwordStageIcon();
    int DrawRaidStage(bool isComing) const;
    void MoveChapter(int chapter, bool isNext);
    std::pair<int, int> StarsOfShownChapter() const;
    engine::Object* Modal(std::string_view name) const;
    engine::Object* Contents(std::string_view path) const;
};

} // namespace campaign
