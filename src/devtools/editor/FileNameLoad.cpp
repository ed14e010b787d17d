/*
 * Lists asset files of one extension as sorted text, one name per line. The three setters extend
 * rootPath with their subfolder and pass it to List, which clears it again. A root set by the
 * caller therefore serves one listing only, and the next falls back to the current folder's
 * Assets.
 */
#include "devtools/editor/FileNameLoad.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace devtools {

namespace fs = std::filesystem;

void FileNameLoad::SetCurrentPath() {
    rootPath = fs::current_path().string() + "/Assets";
}

std::optional<std::string> FileNameLoad::SetTutorialTemplateName(const std::string& path) {
    if (rootPath.empty()) SetCurrentPath();
    rootPath += "/" + path + "/";
    return List(rootPath, ".xml");
}

std::optional<std::string> FileNameLoad::SetImagesFileName(const std::string& path) {
    if (rootPath.empty()) SetCurrentPath();
    rootPath += "//Images/" + path + "/";
    return List(rootPath, ".png");
}

std::optional<std::string> FileNameLoad::SetSoundFileName(const std::string& path) {
    if (rootPath.empty()) SetCurrentPath();
    rootPath += "/" + path + "/";
    return List(rootPath, ".wav");
}

// root is taken by value because callers pass rootPath itself, which is cleared below while root
// is still needed.
std::optional<std::string> FileNameLoad::List(std::string root, const std::string& extension) {
    engine::LogInfo("File Directory Path : [{}]", root);
    // The listing's folder is the path up to its last separator.
    std::string folder = root.substr(0, root.find_last_of('/'));
    // Cleared before the folder check, so a failed listing does not leave its path for the next
    // one to extend.
    rootPath.clear();
    if (!fs::is_directory(folder)) {
        engine::LogInfo("[{}]디렉토리가 존재하지 않습니다.", folder);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        std::string name = entry.path().string();
        if (name.rfind(root, 0) == 0)
            name = name.substr(root.size());
        else
            name = fs::relative(entry.path(), folder).string();
        // The name is cut at its first dot, not its last: "ui/icon.big.png" is listed as
        // "ui/icon". Subfolders stay in the name.
        names.push_back(name.substr(0, name.find('.')));
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const auto& n : names)
        list += n + "\n";
    engine::LogInfo("{}", list);
    return list;
}

} // namespace devtools
