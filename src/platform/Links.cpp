#include "platform/Links.h"

#include "engine/core/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

bool Links::Open(const std::string& address) {
    std::string program = opener_, argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::LogWarning("cannot open {}: {} ({})", address, std::strerror(error), opener_);
        return false;
    }
    // The opener may outlive the call; reap it when it ends so that it leaves no zombie behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
