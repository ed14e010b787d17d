#pragma once
/// SaveNoticeBoard: tells the player what went wrong with the saves (a key that could not be
/// stored, a record that could not be written, a damaged file set aside) through the toast. The
/// storage may report before any screen can show a toast, so notices wait here until one can;
/// the same notice is not repeated while it is fresh, as a failing disk fails every save.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "save/LocalStorage.h"

#include <deque>

namespace shell {

class SaveNoticeBoard : public engine::Component {
public:
    static void Describe(engine::Type<SaveNoticeBoard>& type) {
        type.Field("repeatAfter", &SaveNoticeBoard::repeatAfter);
        type.Operation("ShowNotice", &SaveNoticeBoard::ShowNotice); // for the inspector and journeys
    }

    static inline engine::Ref<SaveNoticeBoard> instance;

    /// The timed-message row that says a notice.
    static int MessageOf(save::LocalStorage::Notice notice);
    /// Queues a notice (installed as the storage's notice handler).
    static void Post(save::LocalStorage::Notice notice);

    float repeatAfter = 20; // seconds of real time before the same notice is shown again

    /// Shows a notice by its number in `LocalStorage::Notice`, fresh or not.
    void ShowNotice(int notice);

    void Awake() override;
    void Update() override;

private:
    struct Shown {
        save::LocalStorage::Notice notice;
        float at;
    };
    static inline std::deque<save::LocalStorage::Notice> pending;
    static inline std::vector<Shown> shown;
    float busyUntil_ = 0;
};

} // namespace shell
