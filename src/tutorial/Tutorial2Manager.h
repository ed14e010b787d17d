#pragma once
/// Tutorial2Manager: the guided tutorial's singleton on its overlay, kept across scene loads. It
/// reads the step rows and default values from the tutorial tables, plays a slot's unfinished
/// phase from its first row at each lobby entry, records finished phases in the slot summary and
/// the player's status, and pays the promised items when a phase ends.

#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
    std::vector<data::TutorialFlowData> flowDataList;
    std::vector<data::FlowTypeEnumData> firstList;
    Condition condition;
    Rewards rewards;

    engine::Ref<engine::Object> box, bg, dontTouchMe, skipBox, pinnedMsg;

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
    const std::vector<int>* GetPhaseGuideMsgList(data::PhaseTypeEnumData phase) const;
    /// Keeps a running routine's stop so that a restart ends it with the rest.
    void SetStopTutorial(engine::RoutineHandle handle);
    void StopAll();

    /// Whether the current slot was made by a version that gets the tutorial.
    bool IsCompareOldVersion() const;
    /// The version rule on its own: versions compare as text, and only ones after the
    /// threshold get the tutorial.
    static bool IsNewerThanThreshold(const std::optional<std::string>& created, const std::string& threshold);

    /// Whether the slot now being played has a phase left while the tutorial exists.
    static bool PhaseRunning();

private:
    engine::Routine CoSetUp();
    void EndPhase(const data::TutorialFlowData& row);
    std::vector<engine::RoutineHandle> stops;
};

} // namespace tutorial
