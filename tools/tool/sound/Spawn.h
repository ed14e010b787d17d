#pragma once
/// Runs an outside program without a shell and waits for it. Its output goes to a log file so
/// that a failure can be shown; the exit status is returned (-1 when it could not start).

#include <filesystem>
#include <string>
#include <vector>

namespace sound {

int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log);

} // namespace sound
