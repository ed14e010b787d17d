/*
 * Counts each request for a message, then passes it to the installed handler or, with none set,
 * writes it to the log.
 */
#include "common/ShortMessage.h"

#include "engine/core/Log.h"

#include <map>

namespace common {

namespace {
// A function-local static is built on first use, so calls made during the static initialisation of
// other files find it ready.
std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}
std::map<int, int>& Counts() {
    static std::map<int, int> counts;
    return counts;
}
} // namespace

void ShortMessage::Show(int timedMessageId) {
    // Counted before the handler is looked at, so requests that only reached the log are included.
    ++Counts()[timedMessageId];
    if (Handler())
        Handler()(timedMessageId);
    else
        engine::LogInfo("short message {} asked for before the dialogs are up", timedMessageId);
}

void ShortMessage::SetHandler(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}

int ShortMessage::ShownCount(int timedMessageId) {
    // Uses find because operator[] would add an entry for each id merely asked about.
    auto it = Counts().find(timedMessageId);
    return it == Counts().end() ? 0 : it->second;
}

} // namespace common
