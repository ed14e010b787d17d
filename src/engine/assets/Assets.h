#pragma once
/// Assets: where the baked asset folder is, and plain reads from it. The folder has the layout of
/// the source Assets/ folder: JsonData/, Scenes/, Templates/, Styles/, Animations/, Images/, Sounds/.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    /// The whole file, or nullopt when it is missing.
    static std::optional<std::string> ReadText(std::string_view relative);
    /// Relative paths of the files below `folder` whose names end in `extension`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

} // namespace engine
