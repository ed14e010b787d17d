#pragma once
/// Command-line options of the game and the driver.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::filesystem::path assets;  // the baked asset folder
    std::filesystem::path userDir; // persistent data; empty: the XDG data folder
    bool fullscreen = false;
    bool headless = false;
    int width = 1280, height = 720;
    std::optional<unsigned long> seed;
};

/// The assets folder beside the program (bin/../assets, or bin/../share/games/kestrava/assets once
/// installed), or $KV_ASSETS.
std::filesystem::path DefaultAssets(const char* argv0);
/// $XDG_DATA_HOME/kestrava, else ~/.local/share/kestrava.
std::filesystem::path DefaultUserDir();

} // namespace app
