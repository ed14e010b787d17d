#pragma once
/// ModalShortMsgManager: the toast. Shows one timed message, restarting its pop-in each time, and
/// hides itself one length of its animator's first clip after the last message. It counts real
/// time, so it also hides while a result screen has stopped the game clock.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace shell {

class ModalShortMsgManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalShortMsgManager>& type) {
        type.Child("message", &ModalShortMsgManager::message, "base/txt");
        type.Operation("Close", &ModalShortMsgManager::Close);
        type.Operation("MakeInActiveAfter", &ModalShortMsgManager::MakeInActiveAfter);
    }

    static inline int msgID = 0;

    /// The registry's way in: makes or reuses the scene's toast and shows the message.
    void OnOpenModal(int id);
    void OpenModal(int id);
    void MakeInActiveAfter();
    void Close();

    void OnEnable() override;
    void Start() override;

    engine::Ref<engine::ui::Text> message;
    float clipLength = 0; // the toast's clip, read when a message shows

private:
    engine::Routine CoHideAfter(float seconds);
    engine::RoutineHandle hide_;
    bool started_ = false;
};

} // namespace shell
