// Contact finding in a crowded lane.
#include "engine/contacts/BoxCollider.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {
// Boxes nobody listens to are never paired, so every unit here hears of its contacts.
struct Hearing : engine::Component {
    void OnTriggerEnter(const engine::Contact&) override {}
};
} // namespace

static void ContactsLane(benchmark::State& state) {
    using namespace engine;
    std::vector<Object*> units;
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = World::Get().Create("u" + std::to_string(i));
        o.transform.SetLocalPosition({static_cast<float>(i) * 0.6f, static_cast<float>(i % 3) * 0.1f, 0});
        o.Add<BoxCollider>();
        o.Add<Hearing>();
        units.push_back(&o);
    }
    float shift = 0;
    for (auto _ : state) {
        // Everyone walks a little, so the pairs change and the sort has work to do.
        shift = shift > 1 ? 0 : shift + 0.05f;
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->transform.SetLocalPosition(
                {static_cast<float>(i) * 0.6f + (i % 2 ? shift : -shift), 0, 0});
        ContactSystem::Get().Step();
    }
    state.counters["pairTests"] = static_cast<double>(ContactSystem::Get().LastPairTests());
    for (Object* o : units)
        World::Get().Destroy(*o);
    World::Get().ProcessRemovals();
}
BENCHMARK(ContactsLane)->Name("Contacts/lane")->Arg(2000)->Unit(benchmark::kMicrosecond);
