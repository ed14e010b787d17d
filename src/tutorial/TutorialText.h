#pragma once
/// TutorialText: the texts the tutorial's screens look up, in the player's language; empty while
/// the text service is absent (bare tests).

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace tutorial {

struct TutorialText {
    static std::string Guide(int id);
    static std::string Gui(int id);
    static std::string Label(int id);
    static std::string Description(int id);
    static std::string Store(int id);
    /// The label at a path below an object, or nullptr.
    static engine::ui::Text* At(const engine::Object* root, const std::string& path);
    /// Sets a label when there is one.
    static void Set(engine::ui::Text* label, const std::string& text);
};

} // namespace tutorial
