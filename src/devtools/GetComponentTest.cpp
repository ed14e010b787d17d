/*
 * Times three ways for a component to look itself up on its own object and logs the milliseconds
 * of each. Awake copies the inspector's counts into data, builds the shared timing action and runs
 * each lookup once. Start then launches a coroutine that runs the long batches with idle frames
 * between them. The action must be set before the coroutine uses it, since calling an empty
 * std::function throws.
 */
#include "devtools/GetComponentTest.h"

#include "common/VexilUtil.h"
#include "engine/contacts/BoxCollider.h"

#include <chrono>
#include <fmt/format.h>

namespace devtools {

void GetComponentTest::Describe(engine::Type<GetComponentTest>& type) {
    type.Field("caseCount", &GetComponentTest::caseCount);
    type.Field("yieldCount", &GetComponentTest::yieldCount);
}

void GetComponentTest::Awake() {
    data.caseCount = caseCount;
    data.yieldCount = yieldCount;
    action = [](std::int64_t count, const std::string& label, const std::function<void(std::int64_t)>& work) {
        auto start = std::chrono::steady_clock::now();
        work(count);
        // duration_cast drops the fraction, so a run shorter than a millisecond is logged as 0ms.
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        common::VexilUtil::DebugLog(fmt::format("[{}] :: {}ms", label, ms.count()));
    };
    action(1, "GetComponent-Test", [this](std::int64_t n) { WorkGetComponent(n); });
    action(1, "TryGetComponent-Test", [this](std::int64_t n) { WorkTryGetComponent(n); });
    action(1, "TryGetComponent2-Test", [this](std::int64_t n) { WorkTryGetComponent2(n); });
}

void GetComponentTest::Start() {
    StartRoutine(CoMeasure());
}

engine::Routine GetComponentTest::CoMeasure() {
    co_await engine::NextFrame();
    const char* labels[] = {"GetComponent", "TryGetComponent", "TryGetComponent2"};
    for (int i = 0; i < 3; ++i) {
        // With yieldCount at 20 this waits 21 frames, and the single wait before it makes 22 ahead
        // of each batch.
        for (int f = 0; f < data.yieldCount + 1; ++f)
            co_await engine::NextFrame();
        if (i == 0) action(data.caseCount, labels[i], [this](std::int64_t n) { WorkGetComponent(n); });
        if (i == 1) action(data.caseCount, labels[i], [this](std::int64_t n) { WorkTryGetComponent(n); });
        if (i == 2) action(data.caseCount, labels[i], [this](std::int64_t n) { WorkTryGetComponent2(n); });
        if (i < 2) co_await engine::NextFrame();
    }
}

void GetComponentTest::WorkGetComponent(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        found += object().Get<GetComponentTest>() != nullptr;
}

// The lookup that reports success: by type description, then checked.
void GetComponentTest::WorkTryGetComponent(std::int64_t count) {
    // Resolved once outside the loop, so the timing covers the lookups and not this step.
    const engine::TypeInfo& type = engine::TypeOf<GetComponentTest>();
    for (std::int64_t i = 0; i < count; ++i)
        if (engine::Component* c = object().Get(type)) found += c != nullptr;
}

void GetComponentTest::WorkTryGetComponent2(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (auto* c = object().Get<GetComponentTest>()) found += c == this;
}

} // namespace devtools
