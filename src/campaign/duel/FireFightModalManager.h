#pragma once
/// FireFightModalManager: the duel's screens: the four guide pages and the help button that
/// reopens them, the turn boards, the win screen (which settles the win: clear, raid roll, gold),
/// the defeat screen with a random hint, the pause screen, the advert offer for ad coins, and
/// every way out of the duel. Result and pause screens stop game time until they close or leave.

#include "common/LocalizationManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace engine::ui {
class Text;
}

namespace campaign::duel {

class FireFightModalManager : public engine::Component {
public:
    using LabelObject = common::LocalizationManager::LabelObject;

    struct Guide {
        engine::Ref<engine::Object> root; // the page's board; its parent is the page
        std::vector<LabelObject> localization;
    };
    struct Board {
        engine::Ref<engine::Object> root;
        std::vector<LabelObject> localization;
    };

    static void Describe(engine::Type<FireFightModalManager>& type);
    static inline engine::Ref<FireFightModalManager> instance;

    int stageID = -1;
    bool isPlaying = false;
    int currGuideModalIdx = 0;
    std::vector<Guide> guides;
    engine::Ref<engine::ui::Text> enemyAccuracy;
    engine::Ref<engine::Object> guideClose, battleHelper;
    bool turnRibbonAside = false; // our turn's ribbon, hidden while a tall board shows
    Board turnBoardMy, turnBoardEnemy, resultMinigameWin, resultMinigameDefeat, pause;
    engine::Ref<engine::ui::Text> turnBoardEnemyAccuracy, rewardGold, txtDefeatMsg;
    engine::Ref<engine::Object> battleSword;
    std::vector<int> defeatMsgLocalIDs{563, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573, 574};
    int lastPaidGold = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetLocalization();
    void OnOpenGuide(int guideIdx);
    void OnCloseGuide();
    void OnOpenEnemyTurn(float accuracy);
    void OnCloseEnemyTurn();
    void OnOpenCommanderTurn();
    void OnCloseCommanderTurn();
    void OnOpenBattleHelper();
    void OnCloseBattleHelper();
    void HideTurnRibbons();
    void SetTurnRibbonAside(bool aside);
    /// The advert offer's get button: asks for a rewarded advert that pays one ad coin.
    void OnOpenWinGame(int defaultRewardGold);
    void OnCloseWinGame();
    void OnOpenDefeatGame();
    void OnCloseDefeatGame();
    void OnOpenPauseGame();
    void OnClosePauseGame();
    void OnMoveToMap();
    void OnReTry();
    void OnSceneMoveDefeat(bool isReplay);
    void OnSceneMoveVictory(bool isNext);

private:
    void FindScreens();
    void AddLabel(std::vector<LabelObject>& into, engine::Object* root, const char* path,
                  LabelObject::Sheet sheet, int id);
    bool HasSceneService() const;
};

} // namespace campaign::duel
