/*
 * Starts routines on one shared runner component that is found or made on demand. Both ways of
 * naming a routine, by object or by operation name, go through Build, so callers need no set-up
 * and may call Run at any time the world exists.
 */
#include "common/StaticRoutineRunner.h"

#include "common/VexilUtil.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace common {

StaticRoutineRunner& StaticRoutineRunner::Build() {
    if (m_instance) return *m_instance;
    // A runner may already stand in the world without being recorded in m_instance; adopting it
    // avoids making a second one.
    if (auto* found = engine::World::Get().FindComponent<StaticRoutineRunner>()) {
        m_instance = found;
        return *found;
    }
    auto& runner = engine::World::Get().Create("StaticRoutineRunner").Add<StaticRoutineRunner>();
    m_instance = &runner;
    if (!m_instance) {
        VexilUtil::DebugLogError("Build did not generate a replacement instance. Method Failed!");
        throw engine::Error("no routine runner could be made");
    }
    return runner;
}

engine::RoutineHandle StaticRoutineRunner::Run(engine::Routine routine) {
    return Build().StartRoutine(std::move(routine));
}

engine::RoutineHandle StaticRoutineRunner::Run(std::string_view methodName) {
    return Build().StartRoutine(methodName);
}

engine::RoutineHandle StaticRoutineRunner::Run(std::string_view methodName, const engine::Value& value) {
    return Build().StartRoutine(methodName, value);
}

void StaticRoutineRunner::OnDestroy() {
    // Only the runner that m_instance refers to stops its routines here.
    if (m_instance.Get() == this) StopAllRoutines();
}

} // namespace common
