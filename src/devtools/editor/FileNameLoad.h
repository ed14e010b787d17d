#pragma once
/// FileNameLoad: lists the names of the tutorial templates, the images or the sounds under an
/// asset folder (the source or the baked one), one name a line with the folder and the extension
/// taken off.

#include <optional>
#include <string>

namespace devtools {

class FileNameLoad {
public:
    enum class Satus { Test = 0 };

    /// The asset folder the listings start from; empty: the current folder's Assets.
    std::string rootPath;

    std::optional<std::string> SetTutorialTemplateName(const std::string& path);
    std::optional<std::string> SetImagesFileName(const std::string& path);
    std::optional<std::string> SetSoundFileName(const std::string& path);
    void SetCurrentPath();

private:
    std::optional<std::string> List(std::string root, const std::string& extension);
};

} // namespace devtools
