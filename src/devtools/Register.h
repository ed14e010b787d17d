#pragma once
/// The developer tools' components and scenes, which only the developer program and the test
/// driver take in; the player's program has none of them.

#include <string>
#include <vector>

namespace devtools {

void RegisterDevtoolsComponents();
/// The tools' scenes, after the game's in the build list.
std::vector<std::string> DevtoolsScenes();

} // namespace devtools
