#include "platform/Links.h"

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

namespace {
// The address as the log shows it: without the query, which for a mail holds the whole message.
std::string Shown(const std::string& address) {
    return address.substr(0, address.find('?'));
}

// An opener that fails does so at once; one still running after this has handed the address on
// (a browser keeps the process), and how it ends later says nothing about the link.
constexpr auto kGivesUpWithin = std::chrono::seconds(15);

void Tell(std::function<void()> failed) {
    if (failed) MainThreadQueue::Get().Post(std::move(failed));
}
} // namespace

bool Links::Open(const std::string& address, std::function<void()> failed) {
    if (address.empty() || address.front() == '-') {
        engine::LogWarning("not opened: \"{}\" is not an address", Shown(address));
        Tell(std::move(failed));
        return false;
    }
    std::string program = opener_, argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::LogWarning("cannot open {}: {} ({})", Shown(address), std::strerror(error), opener_);
        Tell(std::move(failed));
        return false;
    }
    // The opener may outlive the call; reap it when it ends so that it leaves no zombie behind.
    auto started = std::chrono::steady_clock::now();
    std::thread([pid, started, address = Shown(address), opener = opener_,
                 failed = std::move(failed)]() mutable {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return;
        bool gaveUp = !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!gaveUp || std::chrono::steady_clock::now() - started >= kGivesUpWithin) return;
        // The log and the player are the main thread's.
        MainThreadQueue::Get().Post([address, opener, failed = std::move(failed)] {
            engine::LogWarning("cannot open {}: {} found nothing to open it with", address, opener);
            if (failed) failed();
        });
    }).detach();
    return true;
}

} // namespace platform
