#pragma once
/// BakeStep: one kind of conversion the baker runs over the source assets (copying, drawings to
/// atlases, scores to sounds, fonts). A step claims the source files it converts, so that the
/// plain copy leaves them alone, and skips outputs that are newer than all their inputs.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tool {

struct BakeContext {
    std::filesystem::path source; // the Assets folder
    std::filesystem::path out;    // the baked folder, same layout
    float scale = 1;              // pixels per drawing unit in the atlases
    bool force = false;           // bake everything again
};

struct BakeStep {
    std::string name;
    /// Whether this step converts the source file at `relative` (to the source folder).
    std::function<bool(const std::filesystem::path& relative)> claims;
    /// Bakes; false after printing what went wrong, naming the file.
    std::function<bool(const BakeContext&)> run;
};

/// True when every output exists and is newer than every input.
bool UpToDate(const std::vector<std::filesystem::path>& outputs,
              const std::vector<std::filesystem::path>& inputs);

/// The steps of a bake, in order. A new kind of asset adds its step here.
std::vector<BakeStep> BakeSteps();

BakeStep CopyStep(std::vector<BakeStep> const& others);
BakeStep AtlasStep();
BakeStep FontStep();
BakeStep SoundStep();

} // namespace tool
