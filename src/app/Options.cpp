#include "app/Options.h"

#include <cstdlib>

namespace app {

std::filesystem::path DefaultAssets(const char* argv0) {
    if (const char* env = std::getenv("KV_ASSETS")) return env;
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    // A build keeps them beside bin/; an installed game under share/games/, wherever it was
    // installed, so that they never share a folder with the player's saves.
    auto prefix = exe.parent_path().parent_path();
    auto installed = prefix / "share/games/kestrava/assets";
    if (!std::filesystem::exists(prefix / "assets") && std::filesystem::exists(installed)) return installed;
    return prefix / "assets";
}

std::filesystem::path DefaultUserDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "kestrava";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/kestrava";
    return "kestrava-data";
}

} // namespace app
