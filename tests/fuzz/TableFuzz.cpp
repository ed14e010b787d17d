// The design-table reader, fed broken tables: the first byte picks the table, the rest is its
// file. A bad table must end in the reader's own error that names the place; any other way out
// is a fault.
//
//   KV_FUZZ_SEEDS=DIR fuzz-tables    writes every shipped table to DIR as a starting input and stops.
#include "app/Options.h"
#include "data/TableReader.h"
#include "data/Tables.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

struct Table {
    const char* sheet;
    void (*read)(std::string_view text);
};

#define KV_FUZZ_TABLE(sheet, list, Row)                                                                      \
    {#sheet, [](std::string_view text) { data::TableReader::Read<data::Row>(text, #sheet); }},
const Table kTables[] = {KV_TABLES(KV_FUZZ_TABLE)};
#undef KV_FUZZ_TABLE

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    if (const char* seeds = std::getenv("KV_FUZZ_SEEDS")) {
        engine::Assets::SetRoot(app::DefaultAssets((*argv)[0]));
        std::filesystem::create_directories(seeds);
        for (size_t i = 0; i < std::size(kTables); ++i) {
            auto text = engine::Assets::ReadText(std::string("JsonData/") + kTables[i].sheet + ".txt");
            if (!text) continue;
            std::ofstream(std::filesystem::path(seeds) / (std::string(kTables[i].sheet) + ".txt"),
                          std::ios::binary)
                << static_cast<char>(i) << *text;
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Table& table = kTables[data[0] % std::size(kTables)];
    try {
        table.read(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const engine::Error&) {
        // The reader's refusal, as it should be.
    }
    return 0;
}
