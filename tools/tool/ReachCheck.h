#pragma once
/// Checks that every seam is wired: each declared operation is called by a layout, a clip or the
/// code (or listed with the reason it stays uncalled), each function-valued hook of the game is
/// assigned somewhere, and each object of another screen that the tutorial reaches for exists
/// on that screen.

#include <filesystem>
#include <string>
#include <vector>

namespace tool {

/// Run after the scenes, templates and clips were checked, whose calls it counts.
std::vector<std::string> CheckUnreachedOperations(const std::filesystem::path& sourceRoot);
std::vector<std::string> CheckHooks(const std::filesystem::path& sourceRoot);
std::vector<std::string> CheckTutorialPaths(const std::string& overlayTemplate);

} // namespace tool
