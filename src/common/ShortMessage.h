#pragma once
/// ShortMessage: how code below the screens asks for a timed message (a row of the timed-message
/// table) to be shown as a toast. The dialog service installs the handler; until it does, the
/// request is logged so that nothing is lost silently.

#include <functional>

namespace common {

class ShortMessage {
public:
    static void Show(int timedMessageId);
    static void SetHandler(std::function<void(int)> handler);
    /// The messages asked for so far in this run (for tests and the inspector).
    static int ShownCount(int timedMessageId);
};

} // namespace common
