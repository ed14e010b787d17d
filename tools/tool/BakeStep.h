#pragma once
/// BakeStep: one kind of conversion the baker runs over the source assets (copying, drawings to
/// atlases, scores to sounds, fonts). A step claims the source files it converts, so that the
/// plain copy leaves them alone, and skips outputs that are newer than all their inputs. Every
/// step names the outputs it made or kept; whatever else lies in the baked folder after a whole
/// bake is left over from sources since renamed or deleted, and is removed.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tool {

struct BakeContext {
    std::filesystem::path source; // the Assets folder
    std::filesystem::path out;    // the baked folder, same layout
    float scale = 1;              // pixels per drawing unit in the atlases
    bool force = false;           // bake everything again

    /// Marks an output (a path under `out`) as belonging to this bake, made now or up to date.
    void Keep(const std::filesystem::path& output) const;
    /// The outputs kept so far, relative to `out`.
    std::shared_ptr<std::set<std::filesystem::path>> kept =
        std::make_shared<std::set<std::filesystem::path>>();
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

/// Whether `out` is a folder the bake may clear of leftovers: new or empty when first baked into,
/// or a folder baked before the bake kept a mark (it holds the fonts' licence that only a bake
/// puts there). A folder of other files given as --out is marked as such and never cleared.
bool IsBakeFolder(const std::filesystem::path& out);

/// After every step succeeded: marks the folder as the bake's own or not, and in its own removes
/// every file that no step kept, and the folders left empty, naming each file removed.
void RemoveLeftovers(const BakeContext& context, bool isBakeFolder);

/// The steps of a bake, in order. A new kind of asset adds its step here.
std::vector<BakeStep> BakeSteps();

BakeStep CopyStep(std::vector<BakeStep> const& others);
BakeStep AtlasStep();
BakeStep FontStep();
BakeStep SoundStep();

} // namespace tool
