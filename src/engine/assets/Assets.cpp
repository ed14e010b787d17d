/*
 * Resolves relative asset names against one process-wide root, by default `assets` under the
 * working directory, and reads or lists what lies there. Nothing is cached, so a changed root
 * applies from the next call on.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}
} // namespace

void Assets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}
const std::filesystem::path& Assets::Root() {
    return RootPath();
}
std::filesystem::path Assets::Path(std::string_view relative) {
    return RootPath() / std::filesystem::path(relative);
}
bool Assets::Exists(std::string_view relative) {
    return std::filesystem::exists(Path(relative));
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    // Binary mode keeps the bytes as stored, without line-end conversion on Windows.
    std::ifstream in(Path(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    auto base = Path(folder);
    if (!std::filesystem::exists(base)) return out;
    // Results are relative to the root, not to `folder`, so they can go straight back into
    // ReadText or Path.
    for (auto& e : std::filesystem::recursive_directory_iterator(base))
        if (e.is_regular_file() && e.path().string().ends_with(extension))
            out.push_back(std::filesystem::relative(e.path(), RootPath()).generic_string());
    // Directory iteration has no fixed order; sorting makes the result the same on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
