#include "SoundBaker.h"
#include "tool/BakeStep.h"

namespace fs = std::filesystem;

namespace tool {

BakeStep SoundStep() {
    BakeStep step;
    step.name = "sounds";
    // The scores are copied beside their renders, as they always were: nothing is claimed.
    step.claims = [](const fs::path&) { return false; };
    step.run = [](const BakeContext& context) {
        // A folder of other assets (a test's drawings, say) has no sounds to make.
        if (!fs::is_directory(context.source / "Sounds")) return true;
        std::vector<fs::path> outputs;
        bool ok = BakeSounds(context.source / "Sounds", context.out / "Sounds", &outputs) == 0;
        for (auto& output : outputs)
            context.Keep(output);
        return ok;
    };
    return step;
}

} // namespace tool
