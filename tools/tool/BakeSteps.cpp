/*
 * Decides which baked files are fresh, which belong to the bake and which may be deleted. Steps
 * report their outputs through Keep into one shared set, and RemoveLeftovers later deletes the
 * files in the folder that are not in it. IsBakeFolder supplies the flag that permits this
 * deletion, and a marker file carries the answer over to the next bake.
 */
#include "tool/BakeStep.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace tool {

// Const, yet it grows the set: copies of a context share it through the pointer. The path is cut
// textually, so `output` must begin with `out` as spelled there, or RemoveLeftovers will not
// recognise it.
void BakeContext::Keep(const fs::path& output) const {
    kept->insert(output.lexically_relative(out));
}

namespace {
// Says whether the folder is the bake's own ("clean": leftovers go) or holds files of someone
// else's ("keep"), as the first bake into it found it.
constexpr const char* kMarker = ".kestrava-bake";
} // namespace

// Ask before any step runs: FontStep writes the licence into a foreign folder too, which would
// then pass as the bake's own.
bool IsBakeFolder(const fs::path& out) {
    std::error_code ec;
    if (std::ifstream marker(out / kMarker); marker) {
        std::string mode;
        marker >> mode;
        return mode == "clean";
    }
    return !fs::exists(out, ec) || fs::is_empty(out, ec) ||
           fs::exists(out / "Fonts" / "DoHyeon-LICENSE.txt", ec);
}

void RemoveLeftovers(const BakeContext& context, bool isBakeFolder) {
    std::ofstream(context.out / kMarker)
        << (isBakeFolder ? "clean" : "keep")
        << "\n# Written by the asset bake: \"clean\" lets it remove what it no "
           "longer makes.\n";
    // Without this the marker would count as stale and be deleted below.
    context.Keep(context.out / kMarker);
    if (!isBakeFolder) {
        std::printf("bake: %s holds files of its own; nothing is removed from it\n", context.out.c_str());
        return;
    }
    std::error_code ec;
    std::vector<fs::path> stale, folders;
    for (auto it = fs::recursive_directory_iterator(context.out, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        fs::path relative = it->path().lexically_relative(context.out);
        if (it->is_directory())
            folders.push_back(it->path());
        else if (!context.kept->count(relative))
            stale.push_back(it->path());
    }
    for (auto& file : stale) {
        fs::remove(file, ec);
        std::printf("bake: removed %s (no source makes it any more)\n",
                    file.lexically_relative(context.out).c_str());
    }
    // Deepest first, so that a folder emptied of empty folders goes too.
    std::sort(folders.rbegin(), folders.rend());
    for (auto& folder : folders)
        if (fs::is_empty(folder, ec)) fs::remove(folder, ec);
}

bool UpToDate(const std::vector<std::filesystem::path>& outputs,
              const std::vector<std::filesystem::path>& inputs) {
    std::error_code ec;
    std::filesystem::file_time_type oldestOutput = std::filesystem::file_time_type::max();
    for (auto& o : outputs) {
        auto t = std::filesystem::last_write_time(o, ec);
        if (ec) return false;
        oldestOutput = std::min(oldestOutput, t);
    }
    for (auto& i : inputs) {
        auto t = std::filesystem::last_write_time(i, ec);
        // Equal times count as stale: outputs written at 10 and 12 with an input at 10 give false.
        if (ec || t >= oldestOutput) return false;
    }
    return true;
}

std::vector<BakeStep> BakeSteps() {
    std::vector<BakeStep> steps;
    steps.push_back(AtlasStep());
    steps.push_back(FontStep());
    steps.push_back(SoundStep());
    // The copy runs last and takes whatever no other step claims.
    steps.push_back(CopyStep(steps));
    return steps;
}

} // namespace tool
