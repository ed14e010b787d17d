/*
 * Copies the source files that no other step claims into the same relative place in the baked
 * folder, stopping at the first failed copy.
 */
#include "tool/BakeStep.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace tool {

BakeStep CopyStep(const std::vector<BakeStep>& others) {
    BakeStep step;
    step.name = "copy";
    step.claims = [](const fs::path&) { return true; };
    // The claims are copied because `run` is called long after this function returns, when the
    // `others` reference can no longer be relied on.
    std::vector<std::function<bool(const fs::path&)>> claimed;
    claimed.reserve(others.size());
    for (auto& s : others)
        claimed.push_back(s.claims);
    step.run = [claimed](const BakeContext& context) {
        for (auto& e : fs::recursive_directory_iterator(context.source)) {
            if (!e.is_regular_file()) continue;
            fs::path relative = fs::relative(e.path(), context.source);
            bool taken = false;
            for (auto& c : claimed)
                taken = taken || c(relative);
            if (taken) continue;
            fs::path target = context.out / relative;
            // Kept before the freshness test, so a file that needs no copying is still recorded;
            // otherwise RemoveLeftovers would delete it.
            context.Keep(target);
            if (!context.force && UpToDate({target}, {e.path()})) continue;
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::fprintf(stderr, "bake: %s: %s\n", target.c_str(), ec.message().c_str());
                return false;
            }
        }
        return true;
    };
    return step;
}

} // namespace tool
