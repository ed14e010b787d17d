// Kestrava: the player's program.
#include "app/Guarded.h"
#include "app/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace {

// Exit code 1 means the application could not start; otherwise the code comes from the windowed
// run.
int Run(int argc, char** argv) {
    app::Options options;
    // Set before parsing, so that --assets can overwrite it.
    options.assets = app::DefaultAssets(argv[0]);
    CLI::App cli{"Kestrava: a side-view war game"};
    cli.set_version_flag("--version", std::string("kestrava ") + KV_VERSION);
    std::string userDir;
    cli.add_option("--user-dir", userDir,
                   "Folder for saves, preferences and the log (default: the XDG data folder)");
    cli.add_option("--assets", options.assets, "The baked asset folder");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    // The macro returns from Run itself on --help, --version or a bad argument, so no Application
    // is built then.
    CLI11_PARSE(cli, argc, argv);
    // Chosen after parsing, so DefaultUserDir is asked only when no folder was given.
    options.userDir = userDir.empty() ? app::DefaultUserDir() : std::filesystem::path(userDir);
    app::Application application(options);
    if (!application.Start()) return 1;
    return application.RunWindowed();
}

} // namespace

int main(int argc, char** argv) {
    return app::RunGuarded("kestrava", [&] { return Run(argc, argv); });
}
