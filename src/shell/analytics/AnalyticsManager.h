#pragma once
/// AnalyticsManager: the named events the game reports. Events sent once per player are
/// remembered in UserStatus, so restarts and other save slots do not repeat them.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace shell {

class AnalyticsManager : public engine::Component {
public:
    static void Describe(engine::Type<AnalyticsManager>&) {}

    enum class CmdUpgType { TacticsUpgrade = 0, SkillAttackUpgrade = 1, SkillTrainUpgrade = 2 };

    static inline engine::Ref<AnalyticsManager> instance;
    bool isEnabled = false;

    void Awake() override;
    void Start() override;

    void OnSetFirstAccept() { Send("first_accept"); }
    void OnSetTutorialBegin() { Send("tutorial_begin"); }
    void OnSetInventoryReceiveItems() { Send("inventory_get_items", "get"); }
    /// A section of the older tutorial finished (1 lobby .. 5 inventory; others send nothing).
    /// That tutorial only marks its flags done and never runs a section, so nothing calls this.
    void OnSetTutorial(int type);
    void OnSetAdCoin(int aDReq);
    void OnSetTutorialV2Phase1(const std::string& paramValue);
    /// The first clear of a later tutorial phase (the first phase reports its steps instead).
    void OnSetTutorialV2(data::PhaseTypeEnumData phase);
    void OnSetBattleClear(int stageId);
    void OnSetAllyMinionUnlock(int minionID);
    void OnSetCmdUpgrade(CmdUpgType type, int skillID, int lv);
    void OnSetInventoryBoxOpen(bool isInfiniteBar) {
        Send("inventory_box_open", isInfiniteBar ? "bar_infinite" : "bar_normal");
    }

private:
    static void Send(const std::string& event);
    static void Send(const std::string& event, const std::string& value);
};

} // namespace shell
