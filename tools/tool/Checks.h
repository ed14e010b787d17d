#pragma once
/// Checks: everything `kestrava-tool check` reads before any player does. A checker of a new
/// kind of content (tables, clips) adds itself to the list in Checks.cpp, so one command finds
/// every problem.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tool {

struct Check {
    std::string name;
    /// The problems found in the baked folder (already set as the asset root), one a message.
    std::function<std::vector<std::string>()> run;
};

/// `sourceRoot`: the game's source folder, where the checks of calls and hooks read the code.
std::vector<Check> Checks(const std::filesystem::path& sourceRoot);

} // namespace tool
