// Reading the design tables and writing a record, as the loading screen and every autosave do.
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

void UseBakedTables() {
    engine::Assets::SetRoot(KV_BENCH_ASSETS);
    if (auto fault = data::ImportTables()) throw std::runtime_error(*fault);
}

// A played slot: every stage known to the record, a full bag and a live wallet.
void PrepareSlot() {
    using data::GlobalState;
    UseBakedTables();
    platform::Files::SetDataRoot(std::filesystem::temp_directory_path() /
                                 ("kv-bench-" + std::to_string(::getpid())));
    save::LocalStorage::keyContent = "bench-key";
    save::LocalStorage::ivByteString = std::vector<std::uint8_t>(16, 7);
    GlobalState::currentSaveSlotId = 0;
    GlobalState::savedSlotInfoList =
        std::make_shared<save::SavedSlotInfoList>(std::vector<save::SavedSlotInfo>(1));
    GlobalState::savedSlot = std::make_shared<save::SavedSlot>();
    auto& slot = *GlobalState::savedSlot;
    slot.Stage()->SetData(nullptr);
    auto& items = slot.Inventory()->items;
    items.Init();
    slot.Inventory()->wallet.Init();
    for (int id = 0; id < static_cast<int>(GlobalState::itemItemInfoDatas->size()); ++id)
        items.minItemFdCount.Add(id, 1 + id % 90, true);
}

} // namespace

static void ImportAllTables(benchmark::State& state) {
    engine::Assets::SetRoot(KV_BENCH_ASSETS);
    for (auto _ : state) {
        auto fault = data::ImportTables();
        if (fault) state.SkipWithError(fault->c_str());
        benchmark::DoNotOptimize(data::GlobalState::stageStageDatas);
    }
}
BENCHMARK(ImportAllTables)->Unit(benchmark::kMillisecond);

// Everything a save does before the file is written: the record's text in the file's layout,
// the cipher and the file's framing.
static void SaveBeforeFlush(benchmark::State& state) {
    PrepareSlot();
    auto type = state.range(0) == 0 ? save::StorageType::Type::Stage : save::StorageType::Type::Inventory;
    auto& slot = *data::GlobalState::savedSlot;
    for (auto _ : state) {
        std::string text = type == save::StorageType::Type::Stage ? slot.Stage()->ToSaveText()
                                                                  : slot.Inventory()->ToSaveText();
        auto cipher = save::LocalStorage::Encrypt(text);
        if (!cipher) {
            state.SkipWithError("the save did not encrypt");
            break;
        }
        auto bytes = save::LocalStorage::EncodeFile(*cipher);
        benchmark::DoNotOptimize(bytes);
        state.counters["bytes"] = static_cast<double>(bytes.size());
    }
    state.SetLabel(save::StorageType::Name(type));
}
BENCHMARK(SaveBeforeFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
