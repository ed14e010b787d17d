#pragma once
/// Field: the battle scene set up by hand, for tests and benchmarks that need the real units in
/// the real scene: enter a stage, start the clock without the enemy's waves, and field any ally
/// or enemy of the tables at a chosen place, its pools made on demand.

#include <filesystem>
#include <memory>
#include <string>

namespace app {
class Application;
}
namespace engine {
class Object;
}

namespace drive {

class Field {
public:
    /// The game started without a window from the baked `assets`, on a data folder of its own
    /// for this process (`UserDir(name)`, emptied first); null when it does not start.
    static std::unique_ptr<app::Application> Start(const std::filesystem::path& assets,
                                                   const std::string& name);
    static std::filesystem::path UserDir(const std::string& name);

    /// Loads the tables and settings when missing and the battle scene on a stage, with the
    /// loaded slot's line-up or a new player's. Empty when it worked, else why not. `step` runs
    /// one frame of the game.
    template <class Step> static std::string Enter(int stageId, Step step) {
        if (auto problem = Prepare(stageId); !problem.empty()) return problem;
        if (NeedsWaking()) step();
        Load();
        step();
        return {};
    }

    /// The fight's clock runs and the commander may act, but no wave or carrier comes.
    static void Engage();
    /// An ally (a `UnitAllyMinion` row) on its lane at world x; nullptr when it cannot be fielded.
    static engine::Object* Ally(int unitId, float x);
    /// An enemy (a `UnitEnemyMinion` row, at the first stat row of that unit) on its lane at x.
    static engine::Object* Enemy(int unitId, float x);

private:
    static std::string Prepare(int stageId);
    static bool NeedsWaking();
    static void Load();
};

} // namespace drive
