#pragma once
/// Tutorial2Manager: the guided tutorial's singleton on its overlay, kept across scene loads. It
/// reads the step rows and default values from the tutorial tables, plays a slot's unfinished
/// phase from its first row at each lobby entry, opens and closes each step by its row, runs the
/// step's actions on the screen underneath, records finished phases in the slot summary and the
/// player's status, and pays the promised items when a phase ends.

#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace tutorial {

class Tutorial2Manager : public engine::Component {
public:
    struct Phase {
        data::PhaseTypeEnumData type = data::PhaseTypeEnumData::None;
        engine::Ref<engine::Object> obj;
    };
    struct Condition {
        struct Open {
            bool isWait = false;
        } open;
        struct Close {
            bool isClick = false, isWait = false, isPress = false;
        } close;
        struct Starting {
            bool isClick = false;
        } starting;
    };
    /// What the gift steps of this run have promised; paid when their phase ends.
    struct Rewards {
        int gold = 0, adCoin = 0, ruby = 0;
        std::vector<data::ItemItemInfoData> minItemList, comItemList;
    };
    /// The lobby's characters, by the number their objects and buttons carry.
    enum class LobbyChar { None = 0, commander = 1, min = 2, officer = 3, set = 4, shop = 5, map = 6 };

    static inline engine::Ref<Tutorial2Manager> instance;

    int id = -1;
    bool isDev = false;
    bool isTest = false;
    data::PhaseTypeEnumData phaseType = data::PhaseTypeEnumData::None;
    bool isDontTouchMe = true;
    bool isLobbyStart = false;
    bool isSkiping = false;

    std::vector<Phase> phaseList;
    std::map<data::TutorialDefaultKeyEnumData, std::string> defaultValue;
    std::map<data::PhaseTypeEnumData, int> startIdDic;
    std::map<data::TutorialRewardTypeEnumData, int> rewardsTutorialDic;
    std::map<data::PhaseTypeEnumData, std::vector<int>> phaseGuideMsg;
    std::map<float, float> waitDic;
    std::vector<data::TutorialFlowData> flowDataList;
    std::vector<data::FlowTypeEnumData> firstList;
    Condition condition;
    Rewards rewards;

    engine::Ref<engine::Object> box, bg, dontTouchMe, skipBox, pinnedMsg;
    engine::Ref<engine::ui::Text> pinnedMsgText;
    engine::Ref<engine::ui::Image> timerImg;

    static void Describe(engine::Type<Tutorial2Manager>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the slot's phase from its first row; a slot made by an old version finishes all.
    void StartTutorial(data::PhaseTypeEnumData phase);
    /// Stops every running step and hides the step objects; the next lobby entry restarts.
    void SetAllHide(data::PhaseTypeEnumData phase);
    void OnPlay(int rowId);
    void CloseObject(int index);
    engine::Object* GetPhaseObj() const;
    /// The step object of the row being played, or nullptr.
    engine::Object* CurrentStepObject() const;
    const std::vector<int>* GetPhaseGuideMsgList(data::PhaseTypeEnumData phase) const;
    /// Keeps a running routine's stop so that a restart ends it with the rest.
    void SetStopTutorial(engine::RoutineHandle handle);
    void StopAll();
    /// The row being played.
    const data::TutorialFlowData& CurrentRow() const;

    // Handlers of the step objects' controls.
    void OnClick();
    void OnPressDown();
    void OnPressUp();
    /// The skip offer's own shorter skip: adds the gifts and hides the overlay, recording no
    /// phase. No control is bound to it; the offer skips through its own manager.
    void OnSkip();
    void OnSkipCancel();
    void SetMoveBtnRight(bool pressed);
    void SetMoveBtnLeft(bool pressed);
    void SetPlayerWalkBoolAnim(bool isWalk);

    /// Whether the current slot was made by a version that gets the tutorial.
    bool IsCompareOldVersion() const;
    /// The version rule on its own: versions compare as text, and only ones after the
    /// threshold get the tutorial.
    static bool IsNewerThanThreshold(const std::optional<std::string>& created, const std::string& threshold);
    /// A default value read as a number (0 when it is missing or does not read).
    float DefaultNumber(data::TutorialDefaultKeyEnumData key) const;

    /// Whether the slot now being played has a phase left while the tutorial exists.
    static bool PhaseRunning();
    /// The phase the current slot is in (None without a slot or when it has finished).
    static data::PhaseTypeEnumData CurrentSlotPhase();

    /// Lobby hiding: only the settings and the phase's target stay, the target not reacting.
    void HideLobbyWay();
    /// The lobby characters a phase keeps besides the fixed ones, and its target.
    static std::pair<LobbyChar, LobbyChar> LobbyTargets(data::PhaseTypeEnumData phase);

    int moveDirection = 0;

private:
    engine::Routine CoSetUp();
    engine::Routine CoPlay(data::TutorialFlowData row);
    engine::Routine CoWaitOpenEvnt();
    engine::Routine CoWaitCloseEvnt();
    engine::Routine CoOnClick();
    engine::Routine CoOnPressDown();
    engine::Routine CoConfirmGage();
    engine::Routine CoShowTimeBase(engine::Object* content);
    engine::Routine CoSkip();
    void EndPhase(const data::TutorialFlowData& row);
    void ResetCondition();
    void SetLocalization(data::PhaseTypeEnumData phase, int index, data::FlowTypeEnumData flow,
                         engine::Object& step);
    void ShowPinned(int guideMessageId);
    void Move(int direction, bool pressed);
    std::vector<engine::RoutineHandle> stops;
    engine::RoutineHandle openWait, gauge;
};

} // namespace tutorial
