// One whole frame of the battle, undrawn, with that many units fighting: half allies marching
// right, half enemies marching left, meeting in the middle of the field. Units have their real
// hit points and fall as in a battle; each one that falls is replaced at the back of its side
// between measured frames, so that the crowd stays that size without piling up into a heap
// that takes every splash, which no battle reaches.
#include "app/Application.h"
#include "battle/commander/PlayerManager.h"
#include "drive/CountingNew.h"
#include "drive/Field.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

// Under `valgrind --tool=callgrind --collect-atstart=no` only the measured frames are counted,
// not the start of the game nor the frames that warm the battle.

// Called for each allocation of a watched frame (a spawn-free one, when KV_BENCH_ALLOC_STOP asks):
// a debugger stopping here shows who asked, e.g.
// gdb -ex 'break AllocationInWatchedFrame' -ex 'commands' -ex 'bt 14' -ex 'c' -ex 'end' -ex run.
extern "C" __attribute__((noinline)) void AllocationInWatchedFrame() {
    asm volatile("");
}

namespace {

constexpr float kStep = 1.0f / 50;
// Allies and enemies from the first chapters' line-ups, so that shots of every kind fly.
constexpr int kAllies[] = {0, 3, 5, 6, 9, 15, 21, 24};
constexpr int kEnemies[] = {0, 1, 2, 5, 7, 12};

struct Fighter {
    bool ally;
    int unitId;
    float x;
    engine::Ref<engine::Object> object;
};

engine::Object* Field(const Fighter& f) {
    return f.ally ? drive::Field::Ally(f.unitId, f.x) : drive::Field::Enemy(f.unitId, f.x);
}

// Puts a new unit in the place of each one that fell; how many it replaced.
int Refill(std::vector<Fighter>& crowd) {
    int replaced = 0;
    for (Fighter& f : crowd)
        if (!f.object || !f.object->ActiveInHierarchy()) {
            f.object = Field(f);
            ++replaced;
        }
    return replaced;
}

std::unique_ptr<app::Application> StartBattle(int units, int warmFrames, std::vector<Fighter>& crowd) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto application = drive::Field::Start(KV_BENCH_ASSETS, "bench-battle");
    if (!application) return nullptr;
    engine::Random::Seed(1);
    auto step = [&] { application->Frame(kStep, false); };
    if (!drive::Field::Enter(0, step).empty()) return nullptr;
    for (int i = 0; i < 5; ++i)
        step();
    drive::Field::Engage();
    // The commander stands: its fall would end the battle.
    if (auto* commander = battle::PlayerManager::instance.Get())
        commander->currentHp = commander->maxHp = 1e9f;
    crowd.clear();
    for (int i = 0; i < units; ++i) {
        bool ally = i % 2 == 0;
        float spread = static_cast<float>(i / 2 % 40) * 0.1f;
        crowd.push_back(ally ? Fighter{true, kAllies[i / 2 % std::size(kAllies)], -4.f - spread, {}}
                             : Fighter{false, kEnemies[i / 2 % std::size(kEnemies)], 4.f + spread, {}});
    }
    Refill(crowd);
    // Into the thick of it before the clock starts: pools grown, shots in the air, the first
    // fallen replaced.
    for (int i = 0; i < warmFrames; ++i) {
        step();
        Refill(crowd);
    }
    return application;
}

} // namespace

namespace {

/// Frames of a started battle, drawn into the hidden window or not, with what each one allocated.
void MeasureFrames(benchmark::State& state, bool draw, int warmFrames) {
    std::vector<Fighter> crowd;
    auto application = StartBattle(static_cast<int>(state.range(0)), warmFrames, crowd);
    if (!application) {
        state.SkipWithError("the battle did not start");
        return;
    }
    // The first drawn frames write every letter into the glyph pages and grow the queues; five
    // seconds of them show the counters and the clock most of their digits.
    if (draw)
        for (int i = 0; i < 250; ++i)
            application->Frame(kStep, true);
    // A frame right after a refill pays for the new units' first steps; the others show what a
    // frame costs when nobody joined the field.
    long allocated = 0, frames = 0, replaced = 0, spawnFreeAllocated = 0, spawnFreeFrames = 0;
    bool refilled = true;
    const bool watch = std::getenv("KV_BENCH_ALLOC_STOP") != nullptr;
    for (auto _ : state) {
        const long before = drive::allocations.load();
        drive::onAllocation = watch && !refilled ? AllocationInWatchedFrame : nullptr;
        CALLGRIND_TOGGLE_COLLECT;
        application->Frame(kStep, draw);
        CALLGRIND_TOGGLE_COLLECT;
        drive::onAllocation = nullptr;
        const long made = drive::allocations.load() - before;
        allocated += made;
        ++frames;
        if (!refilled) {
            spawnFreeAllocated += made;
            ++spawnFreeFrames;
        }
        state.PauseTiming();
        const int joined = Refill(crowd);
        replaced += joined;
        refilled = joined > 0;
        state.ResumeTiming();
    }
    const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["allocsPerFrame"] = static_cast<double>(allocated) * perFrame;
    state.counters["spawnFreeAllocs"] =
        spawnFreeFrames ? static_cast<double>(spawnFreeAllocated) / static_cast<double>(spawnFreeFrames) : 0;
    state.counters["fallenPerFrame"] = static_cast<double>(replaced) * perFrame;
    state.counters["errors"] = static_cast<double>(engine::ErrorCount());
    state.counters["pairTests"] = static_cast<double>(engine::ContactSystem::Get().LastPairTests());
    if (draw) state.counters["drawCalls"] = engine::render::Renderer::Get().DrawCallsLastFrame();
    // The next run starts another game in this process: nothing of this one may outlive its
    // atlases (the kept scene's pools would draw sprites that are gone).
    engine::World::Get().Clear();
}

} // namespace

// Four seconds into the fight, as the battle's timing has always been measured.
constexpr int kWarmFrames = 200;
// 80 s into the fight, when the pools have grown to what it needs: a tombstone stays four
// seconds, and at 400 units their pool takes about a minute to stop growing.
constexpr int kSettledFrames = 4000;

static void BattleFrame(benchmark::State& state) {
    MeasureFrames(state, false, kWarmFrames);
}
static void BattleFrameSettled(benchmark::State& state) {
    MeasureFrames(state, false, kSettledFrames);
}
static void BattleFrameDrawn(benchmark::State& state) {
    MeasureFrames(state, true, kSettledFrames);
}
BENCHMARK(BattleFrame)->Name("Battle")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrameSettled)->Name("Battle/settled")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrameDrawn)->Name("Battle/drawn")->Arg(100)->Unit(benchmark::kMillisecond);
