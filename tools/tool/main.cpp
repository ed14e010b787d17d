// kestrava-tool: bakes the assets and checks them without playing.
#include "SoundBaker.h"
#include "app/Wiring.h"
#include "engine/animation/AnimationLibrary.h"
#include "data/GlobalDataImporter.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/scene/SceneLoader.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

// Copies what needs no conversion; the drawing and sound bakers join here.
static int Bake(const fs::path& source, const fs::path& out) {
    fs::create_directories(out);
    if (!fs::exists(source)) return 0;
    for (auto& e : fs::recursive_directory_iterator(source)) {
        if (!e.is_regular_file()) continue;
        fs::path target = out / fs::relative(e.path(), source);
        fs::create_directories(target.parent_path());
        std::error_code ec;
        if (fs::exists(target) && fs::last_write_time(target) >= fs::last_write_time(e.path())) continue;
        fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "bake: %s: %s\n", target.c_str(), ec.message().c_str());
            return 1;
        }
    }
    return BakeSounds(source / "Sounds", out / "Sounds");
}

static int Check(const fs::path& assets) {
    engine::Assets::SetRoot(assets);
    app::RegisterAllComponents();
    // Figures name their sprites in the layouts; the atlas indexes tell which exist.
    engine::render::LoadAtlases();
    auto errors = engine::SceneLoader::CheckAll();
    for (auto& e : engine::CheckAnimationFiles())
        errors.push_back(e);
    for (auto& e : data::CheckTables())
        errors.push_back(e);
    for (auto& e : errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("checked %s: %zu problem(s)\n", assets.c_str(), errors.size());
    return errors.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
    CLI::App cli{"Kestrava's asset tool"};
    cli.require_subcommand(1);
    fs::path source = "Assets", out = "build/release/assets", assets = "build/release/assets";
    auto* bake = cli.add_subcommand("bake", "Bake the source assets into a folder of the same layout");
    bake->add_option("--source", source);
    bake->add_option("--out", out);
    auto* check =
        cli.add_subcommand("check", "Load every scene, template and design table and report problems");
    check->add_option("--assets", assets);
    CLI11_PARSE(cli, argc, argv);
    if (*bake) return Bake(source, out);
    if (*check) return Check(assets);
    return 0;
}
