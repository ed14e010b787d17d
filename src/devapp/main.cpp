// kestrava-dev: the game with the developer tools, the battle prototype and an inspector (F12).
#include "app/Guarded.h"
#include "app/Application.h"
#include "devapp/DevStart.h"
#include "devapp/Inspector.h"
#include "devtools/Register.h"
#include "prototype/Register.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace {

// Gives the process its exit status: 1 when the application does not start, 2 when --scene names
// no known scene, otherwise whatever the windowed run returns.
int Run(int argc, char** argv) {
    app::Options options;
    // Set before parsing, so --assets replaces it only when given.
    options.assets = app::DefaultAssets(argv[0]);
    CLI::App cli{"Kestrava for its developers: the game, its tools and an inspector (F12)"};
    cli.set_version_flag("--version", std::string("kestrava-dev ") + KV_VERSION);
    std::string userDir, scene;
    cli.add_option("--user-dir", userDir, "Data folder (default: a folder of its own beside the game's)");
    cli.add_option("--assets", options.assets, "The baked asset folder");
    cli.add_option("--scene", scene,
                   "Open this scene once the game has loaded (a slot is continued or begun)");
    // On --help, --version or a bad option this macro returns from Run itself, before any folder
    // is chosen.
    CLI11_PARSE(cli, argc, argv);
    if (userDir.empty()) {
        // The tools write into records freely, so they never touch the player's own saves.
        auto base = app::DefaultUserDir();
        // A default folder named "data" becomes its sibling "data-dev"; a folder given with
        // --user-dir is used as it stands, without the suffix.
        options.userDir = base.parent_path() / (base.filename().string() + "-dev");
    } else {
        options.userDir = userDir;
    }
    app::Application application(options);
    std::vector<std::string> scenes = devtools::DevtoolsScenes();
    for (auto& s : prototype::PrototypeScenes())
        scenes.push_back(s);
    application.AddExtras([] { devtools::RegisterDevtoolsComponents(); }, scenes);
    if (!application.Start()) return 1;
    if (!scene.empty() && !devapp::DevStart::Install(scene)) {
        std::fprintf(stderr, "kestrava-dev: no scene named %s\n", scene.c_str());
        return 2;
    }
    // Comes after a successful Start because Install needs an open window.
    devapp::Inspector::Install();
    return application.RunWindowed();
}

} // namespace

int main(int argc, char** argv) {
    return app::RunGuarded("kestrava-dev", [&] { return Run(argc, argv); });
}
