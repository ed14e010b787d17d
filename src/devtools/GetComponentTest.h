#pragma once
/// GetComponentTest: a measurement scene's component that times the three ways of looking up a
/// component of its own object, many times over, and logs the milliseconds of each.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <cstdint>
#include <functional>
#include <string>

namespace devtools {

class GetComponentTest : public engine::Component {
public:
    struct Data {
        std::int64_t caseCount = 500000;
        int targetFrameRate = 60;
        int yieldCount = 20;
    };

    Data data;
    std::int64_t caseCount = 500000;
    int yieldCount = 20;

    static void Describe(engine::Type<GetComponentTest>& type);
    void Awake() override;
    void Start() override;
    void WorkGetComponent(std::int64_t count);
    void WorkTryGetComponent(std::int64_t count);
    void WorkTryGetComponent2(std::int64_t count);
    /// Set by the last lookup, so that the work is not optimised away.
    int found = 0;

private:
    engine::Routine CoMeasure();
    std::function<void(std::int64_t, const std::string&, const std::function<void(std::int64_t)>&)> action;
};

} // namespace devtools
