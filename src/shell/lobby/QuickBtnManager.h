#pragma once
/// QuickBtnManager: the lobby's corner button that unfolds a menu of four items (attendance,
/// daily missions, mailbox, save slots) and carries red dots for a due attendance reward or a
/// waiting daily mission. It asks the network time when the lobby opens and opens the attendance
/// popup by itself when a new day's reward is due. Hidden while a tutorial phase runs.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"

#include <chrono>
#include <optional>

namespace shell {

class QuickBtnManager : public engine::Component {
public:
    enum class State { None = -1, Standby = 0, Open = 1, Close = 2 };
    enum class QuickType { AttendanceReward = 0, DailyReward = 1, Mailbox = 2, SaveSlot = 3 };

    static void Describe(engine::Type<QuickBtnManager>& type) {
        type.Child("alramMenu", &QuickBtnManager::alramMenu, "quickBtnBase/quickAlarm");
        type.Child("alramAttendance", &QuickBtnManager::alramAttendance,
                   "quickBtnBase/items/list/01_btnAlarm/alarmDot");
        type.Child("alramDaily", &QuickBtnManager::alramDaily,
                   "quickBtnBase/items/list/02_btnAlarm/alarmDot");
        type.Child("alramPost", &QuickBtnManager::alramPost, "quickBtnBase/items/list/03_btnAlarm/alarmDot");
        type.Child("txtAttendance", &QuickBtnManager::txtAttendance, "quickBtnBase/01_txt");
        type.Child("txtDaily", &QuickBtnManager::txtDaily, "quickBtnBase/02_txt");
        type.Child("txtPost", &QuickBtnManager::txtPost, "quickBtnBase/03_txt");
        type.Child("txtSavedSlot", &QuickBtnManager::txtSavedSlot, "quickBtnBase/04_txt");
        type.Child("modalAttendance", &QuickBtnManager::modalAttendance, "/Canvas/ModalGrp/popAttenReward");
        type.Child("modalDaily", &QuickBtnManager::modalDaily, "/Canvas/ModalGrp/dailyMission");
        type.Child("menuBtnAnim", &QuickBtnManager::menuBtnAnim, ".");
        type.Child("dontTouchMe", &QuickBtnManager::dontTouchMe, "/Canvas/UI/DontTouchMe");
        type.Operation("OnMenuBtn", &QuickBtnManager::OnMenuBtn);
        type.Operation("OpenMenuItem", &QuickBtnManager::OpenMenuItem);
        type.Operation("CheckUpdate", &QuickBtnManager::CheckUpdate);
        type.Operation("Init", &QuickBtnManager::Init);
        type.Operation("SetState", &QuickBtnManager::SetStateNumber);
        type.Operation("Animating", &QuickBtnManager::Animating);
        type.Operation("SetText", &QuickBtnManager::SetText);
    }

    static inline engine::Ref<QuickBtnManager> instance;

    struct IsCheck {
        bool attendance = false, daily = false, post = false;
    } isCheck;

    engine::Ref<engine::Object> alramMenu, alramAttendance, alramDaily, alramPost;
    engine::Ref<engine::ui::Text> txtAttendance, txtDaily, txtPost, txtSavedSlot;
    engine::Ref<engine::Object> modalAttendance, modalDaily;
    engine::Ref<engine::Animator> menuBtnAnim;
    engine::Ref<engine::Object> dontTouchMe;
    State currentState = State::None;
    bool isAnimating = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnMenuBtn();
    void OpenMenuItem(int typeNum);
    void CheckUpdate();
    void Init() { CheckUpdate(); }
    void CheckedDotMark(State state);
    void SetState(State state) { currentState = state; }
    void SetStateNumber(int state) { SetState(static_cast<State>(state)); }
    void Animating(int ing) { isAnimating = ing == 1; }
    void SetText();

    /// Refreshes the flags from a network time (what CheckUpdate does once the time arrives).
    void ApplyUpdate(std::chrono::system_clock::time_point utcNow);

private:
    engine::Routine CoCheckUpdateDate();
    engine::Routine CoWaitClock();
    std::optional<std::chrono::system_clock::time_point> arrivedTime_;
    bool waiting_ = false;
};

} // namespace shell
