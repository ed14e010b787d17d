#include "tool/BakeStep.h"

namespace tool {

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
