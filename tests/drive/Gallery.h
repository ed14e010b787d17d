#pragma once
/// Gallery: pictures of everything the player can see, for looking at side by side. It writes
/// contact sheets of the allies, the enemies, the bosses and the backgrounds (each figure at rest
/// and mid-attack, named), a crowd of every figure at one scale, each family's attack frame by
/// frame, and every screen and dialog in English and Korean. While it goes it reads every shown
/// text and fails on one that spills out of its box or off the window, runs into another, is drawn
/// under 18 px of a 720-line window, has a letter no face can draw, or comes from a text row that
/// is empty; on a button under 56 px; on a backdrop drawn off its own shape; and on a button or
/// toggle of the screen or dialog in front that a tap cannot reach. Without a size it goes round
/// 1024x768, 1280x720 and 2560x1080.

#include "app/Application.h"
#include "drive/Driver.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Object;
namespace ui {
class Canvas;
}
} // namespace engine

namespace drive {

class Gallery {
public:
    Gallery(app::Application& application, Driver& driver) : app_(application), driver_(driver) {}

    /// Writes every picture under `dir`; 0 when no text fault and no error came up, else 1, with
    /// a line for each fault on standard error.
    int Run(const std::filesystem::path& dir);
    /// The shown, usable buttons and toggles under `front` (the active screen when null) that a tap
    /// cannot reach, each with its path and what is in the way. Covered by a shade over the whole
    /// window, or scrolled out of a scroll view, is not counted: those are meant to wait.
    static std::vector<std::string> Unreachable(engine::Object* front);
    /// Every two shown texts of the front dialog, or else of the whole window, whose letters run
    /// into each other where the player sees them.
    static std::vector<std::string> RunTogether(const engine::Object* front);
    /// Scenes that are not the game's own screens (the developer tools) and get no picture.
    std::vector<std::string> skipScenes;

private:
    struct Picture {
        int w = 0, h = 0;
        std::vector<uint32_t> rgba;
    };
    struct Figure {
        std::string templateName, label;
        bool boss = false;
    };

    void Step(int frames = 1);
    bool Play(const std::string& script);
    Picture Capture(int shrink);
    /// Pictures of one width, one under the other.
    static Picture Stack(const std::vector<Picture>& rows);
    /// The bottom `band` lines of a picture.
    static Picture BottomBand(const Picture& shot, int band);
    bool Save(const Picture& picture, const std::filesystem::path& file);

    void Sheets(const std::filesystem::path& dir);
    void FigureSheet(const std::vector<Figure>& figures, const std::filesystem::path& file);
    Picture FigureCell(const Figure& figure);
    /// Every figure at rest at the field's own scale, row after row, so that each can be told
    /// from its neighbours and their sizes compare.
    void CrowdSheet(const std::vector<Figure>& figures, const std::filesystem::path& file);
    /// For each family, one figure's attack clip frame by frame, left to right.
    void AttackStrips(const std::vector<Figure>& figures, const std::filesystem::path& file);
    void BackgroundSheet(const std::filesystem::path& file);
    engine::Object* BuildStage();
    void LeaveStage();

    void Screens(const std::filesystem::path& dir, const std::string& language);
    void Screen(const std::filesystem::path& dir, const std::string& name);
    void Dialogs(const std::filesystem::path& dir, const std::string& scene);
    /// The duel's boards open through its own openers, each alone over the field.
    void DuelDialogs(std::map<std::string, std::function<void()>>& openers,
                     std::map<std::string, std::function<void()>>& closers);
    /// Saves a picture of the window and checks what it shows; `front` is the dialog in front, or
    /// null when the screen itself is.
    void Shoot(const std::filesystem::path& dir, const std::string& name, engine::Object* front = nullptr);
    /// Reads every shown text and notes its faults under the picture's name.
    void CheckTexts(const std::string& picture, const engine::Object* front);
    /// Notes every control of the front dialog, or else of the front screen, that no tap can reach.
    void CheckReach(const std::string& picture, engine::Object* front);
    void CheckField(const std::string& picture);
    /// The look's floor on one widget: buttons tall enough for a thumb, backdrops true to shape.
    void CheckShapes(const std::string& picture, const engine::ui::Canvas& canvas, engine::Object& o);
    /// Tells a fault once; `key` says which faults are the same (the line itself when empty).
    void Fault(const std::string& line, const std::string& key = {});
    void TextFault(const std::string& picture, const std::string& what);

    app::Application& app_;
    Driver& driver_;
    std::string language_ = "en";
    std::vector<engine::Object*> hidden_; // the scene's roots the stage hid
    std::set<std::string> faults_;        // each fault once, however many pictures show it
    int errors_ = 0;
};

} // namespace drive
