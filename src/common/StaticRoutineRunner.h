#pragma once
/// StaticRoutineRunner: runs waiting routines for code that has no component of its own (the
/// save set-up, for one). The runner lives in the scene that was active when it was made, so a
/// scene change ends its routines; the next run makes a new runner.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"

#include <string_view>

namespace common {

class StaticRoutineRunner : public engine::Component {
public:
    static void Describe(engine::Type<StaticRoutineRunner>&) {}

    static engine::RoutineHandle Run(engine::Routine routine);
    /// Starts a routine by operation name on the runner (as delayed calls are named).
    static engine::RoutineHandle Run(std::string_view methodName);
    static engine::RoutineHandle Run(std::string_view methodName, const engine::Value& value);

    void OnDestroy() override;

private:
    static StaticRoutineRunner& Build();
    static inline engine::Ref<StaticRoutineRunner> m_instance;
};

} // namespace common
