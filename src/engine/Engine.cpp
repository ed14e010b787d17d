/*
 * Drives the frame loop and the systems registered for its phases. Frame moves the world and the
 * scheduler forward in a fixed order, calling Run at each phase so that systems see the world at a
 * known point.
 */
#include "engine/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

namespace engine {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::AddSystem(Phase phase, std::function<void()> system) {
    // The phase's value is the index, so `systems_` needs a slot for each Phase. Systems of one
    // phase run in the order they were added.
    systems_[static_cast<int>(phase)].push_back(std::move(system));
}

void Engine::Run(Phase phase) {
    for (auto& s : systems_[static_cast<int>(phase)]) {
        // Caught per system, so one that throws a standard exception does not stop those after it.
        try {
            s();
        } catch (const std::exception& e) {
            LogError("engine system failed: {}", e.what());
        }
    }
}

void Engine::Frame(float realDelta, bool draw) {
    World& world = World::Get();
    Time::BeginFrame(realDelta);
    world.ProcessSceneLoads();
    Run(Phase::Input);
    world.RunStarts();
    while (Time::TakeFixedStep()) {
        world.FixedUpdate();
        Run(Phase::FixedStep);
        Time::EndFixedStep();
    }
    // Run a second time so that objects created during the fixed steps get their start before
    // Update.
    world.RunStarts();
    world.Update();
    RoutineScheduler::Get().Tick();
    RoutineScheduler::Get().TickInvokes();
    Run(Phase::Animation);
    world.LateUpdate();
    // Removals come before drawing, so objects due to go are dealt with before this frame's
    // picture.
    world.ProcessRemovals();
    if (draw) {
        Run(Phase::BeforeDraw);
        Run(Phase::Draw);
    }
}

void Engine::Quit() {
    World::Get().Quit();
    Run(Phase::Quit);
}

} // namespace engine
