#include "tool/BakeStep.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace tool {

// Titles and buttons use DoHyeon; body text and the fallback use the Nanum faces. All cover
// Hangul and Latin. Their licences travel with them.
BakeStep FontStep() {
    BakeStep step;
    step.name = "fonts";
    step.claims = [](const fs::path&) { return false; };
    step.run = [](const BakeContext& context) {
        struct Copy {
            const char* from;
            const char* to;
        } copies[] = {
            // Under the names the game opens them by, so that it needs no font package to run.
            {"/usr/share/fonts/truetype/woowa-bm/BMDOHYEON_ttf.ttf", "BMDOHYEON_ttf.ttf"},
            {"/usr/share/doc/fonts-woowa-bm/copyright", "DoHyeon-LICENSE.txt"},
            {"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "NanumSquareRoundB.ttf"},
            {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "NanumGothicBold.ttf"},
            {"/usr/share/doc/fonts-nanum/copyright", "Nanum-LICENSE.txt"},
        };
        fs::path folder = context.out / "Fonts";
        std::error_code ec;
        fs::create_directories(folder, ec);
        for (auto& c : copies) {
            fs::path target = folder / c.to;
            context.Keep(target);
            if (!context.force && UpToDate({target}, {c.from})) continue;
            fs::copy_file(c.from, target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::fprintf(stderr, "bake: %s: %s (is the font package installed?)\n", c.from,
                             ec.message().c_str());
                return false;
            }
        }
        return true;
    };
    return step;
}

} // namespace tool
