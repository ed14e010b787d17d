// kestrava-tool: bakes the assets and checks them without playing.
#include "app/Guarded.h"
#include "app/Wiring.h"
#include "devtools/Register.h"
#include "prototype/Register.h"
#include "tool/EditorCommands.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "tool/BakeStep.h"
#include "tool/Checks.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

static int Bake(const tool::BakeContext& context) {
    if (!fs::is_directory(context.source)) {
        std::fprintf(stderr, "bake: no source folder %s\n", context.source.c_str());
        return 1;
    }
    const bool isBakeFolder = tool::IsBakeFolder(context.out);
    for (auto& step : tool::BakeSteps())
        if (!step.run(context)) {
            std::fprintf(stderr, "bake: the %s step failed\n", step.name.c_str());
            return 1;
        }
    // Only a whole bake knows every output; a failed one leaves the folder as it was.
    tool::RemoveLeftovers(context, isBakeFolder);
    return 0;
}

// Every checker of the content reports here, so that one command finds every problem.
static int Check(const fs::path& assets, const fs::path& source) {
    engine::Assets::SetRoot(assets);
    app::RegisterAllComponents();
    // The developer scenes and the prototype are checked with the game's.
    devtools::RegisterDevtoolsComponents();
    prototype::RegisterPrototypeComponents();
    // Sprite names are checked against the baked atlas indexes (no window is needed for that).
    engine::render::LoadAtlases();
    size_t problems = 0;
    for (auto& check : tool::Checks(source)) {
        auto errors = check.run();
        for (auto& e : errors)
            std::fprintf(stderr, "%s\n", e.c_str());
        problems += errors.size();
    }
    std::printf("checked %s: %zu problem(s)\n", assets.c_str(), problems);
    return problems == 0 ? 0 : 1;
}

static int Run(int argc, char** argv) {
    CLI::App cli{"Kestrava's asset tool"};
    cli.require_subcommand(1);
    tool::BakeContext context{"Assets", "build/release/assets"};
    fs::path assets = "build/release/assets";
    auto* bake = cli.add_subcommand("bake", "Bake the source assets into a folder of the same layout");
    bake->add_option("--source", context.source, "The source Assets folder");
    bake->add_option("--out", context.out, "The baked folder");
    bake->add_option("--scale", context.scale, "Atlas pixels per drawing unit (2 for 1440p)")
        ->check(CLI::Range(0.25f, 4.0f));
    bake->add_flag("--force", context.force, "Bake everything again");
    auto* check = cli.add_subcommand("check", "Load every scene and template and report problems");
    check->add_option("--assets", assets);
    fs::path source = "src";
    check->add_option("--source", source, "The game's source folder, read for calls and hooks");
    tool::AddEditorCommands(cli);
    CLI11_PARSE(cli, argc, argv);
    if (*bake) return Bake(context);
    if (*check) return Check(assets, source);
    if (int code = tool::RunEditorCommand(cli); code >= 0) return code;
    return 0;
}

int main(int argc, char** argv) {
    return app::RunGuarded("kestrava-tool", [&] { return Run(argc, argv); });
}
