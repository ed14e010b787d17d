#pragma once
/// GoOverProject: looks through the English column of every text table for Korean (or any other
/// non-Latin letters), so that an untranslated text is found before players see it.

#include <filesystem>
#include <string>
#include <vector>

namespace devtools {

class GoOverProject {
public:
    /// The text tables looked at, in order (one twice, as the makers' list has it).
    static const std::vector<std::string>& Sheets();
    /// Reads Localization<Sheet>.txt of every listed sheet under `jsonDataFolder` and logs each
    /// English text holding such a letter; returns the number of texts found.
    static int Run(const std::filesystem::path& jsonDataFolder);
    /// Logs the text and returns true at its first letter of the "other letter" kind.
    static bool CheckKR(const std::string& sheet, const std::string& text, int index);
};

} // namespace devtools
