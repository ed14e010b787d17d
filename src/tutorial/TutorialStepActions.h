#pragma once
/// TutorialStepActions: what each kind of tutorial step does on the screen underneath. The step
/// engine runs a step's open action before it shows, its click or press action when the player
/// answers it, and its close action before it moves on; the actions press the real screens' own
/// controls, so those screens react as if the player had touched them.

#include "data/Rows.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace engine {
class Object;
}

namespace tutorial {

class Tutorial2Manager;

/// An object of another screen that the tutorial reaches into: the screen's scene name and the
/// object's path there, whose first part is found by name and the rest below it.
struct ScenePath {
    const char* scene;
    const char* path;
};

namespace paths {
/// The lobby's buttons, one per character, stand in a row of their own in its contents.
inline constexpr ScenePath kLobbyButtons{"Lobby", "Contents/people"};
/// The lobby's characters by their number (1, commander, to 6, the map), from index 0.
inline constexpr ScenePath kLobbyCharacters[] = {{"Lobby", "01_commander"}, {"Lobby", "02_min"},
                                                 {"Lobby", "03_officer"},   {"Lobby", "04_set"},
                                                 {"Lobby", "05_shop"},      {"Lobby", "06_map"}};
} // namespace paths

class TutorialStepActions {
public:
    /// Each ends by setting its part of the manager's conditions (the open, click or close flag).
    static engine::Routine Open(Tutorial2Manager& t, data::TutorialFlowData row);
    static engine::Routine Click(Tutorial2Manager& t, data::TutorialFlowData row);
    static engine::Routine Close(Tutorial2Manager& t, data::TutorialFlowData row);
    static engine::Routine Press(Tutorial2Manager& t, data::TutorialFlowData row);

    /// The gold a replayed unlock step returns when it locks the infantry again (0 when the
    /// infantry was locked already, so that nothing is paid back for nothing).
    static int LockInfantryAgain();
    /// Puts the population tactic back to its first level when the tutorial had raised it to the
    /// second, returning its medal and its gold; true when it did.
    static bool ResetPopulationTactic();
    /// The scene object a step needs; a missing one is a fault of the screen's layout.
    static engine::Object& Required(const char* name);
    static engine::Object& Required(const ScenePath& path);
    /// The object at the path, or nullptr.
    static engine::Object* Lookup(const ScenePath& path);
    /// Every object of another screen that the steps reach into, for the asset check.
    static const std::vector<ScenePath>& ScenePaths();
    static int ActiveScene();
};

} // namespace tutorial
