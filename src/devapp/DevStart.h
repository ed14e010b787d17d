#pragma once
/// DevStart: opens one scene straight away for a developer (`kestrava-dev --scene NAME`). The game
/// starts as usual; once its loading is over, the start screens are passed by (story and terms taken
/// as seen, the tutorial as done), the first save slot is continued or begun, and the scene opens.

#include <string>

namespace devapp {

class DevStart {
public:
    /// Joins the frame loop; false when no scene of the build list has that name.
    static bool Install(const std::string& scene);
};

} // namespace devapp
