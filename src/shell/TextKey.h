#pragma once
/// TextKey: the keys by which a label names a row of the text tables ("GUI:89", "Desc:657").
/// A Text whose text is such a key shows the row in the player's language.

#include <string>

namespace shell::TextKey {

inline std::string Gui(int id) {
    return "GUI:" + std::to_string(id);
}
inline std::string Description(int id) {
    return "Desc:" + std::to_string(id);
}
inline std::string Guide(int id) {
    return "Guide:" + std::to_string(id);
}
inline std::string Timed(int id) {
    return "Timed:" + std::to_string(id);
}
inline std::string Label(int id) {
    return "Label:" + std::to_string(id);
}

} // namespace shell::TextKey
