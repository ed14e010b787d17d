/*
 * PrepareSaves sets up the process once: a silent log, a data folder of its own, the design tables
 * and a fixed key. LoadAsFile then handles one input at a time by writing it where LocalStorage
 * expects that record, running the matching loader from kKinds and deleting what is left.
 * PrepareSaves must come first, because the file paths and the key depend on it.
 */
#include "SaveFiles.h"

#include "app/Options.h"
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "platform/Files.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/UserStatus.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;
using Type = save::StorageType::Type;

namespace {

// Each record kind with its loader and an empty record's text.
struct Kind {
    Type type;
    void (*load)(int slot);
    std::string (*empty)();
};

template <class R> std::string Empty() {
    return R().ToJson();
}

// The order is part of the input format: KindAt turns an input's byte into a position here, so
// reordering makes stored inputs reach other records.
const Kind kKinds[] = {
    {Type::Settings, [](int) { save::Settings::Load(); }, &Empty<save::Settings>},
    {Type::UserStatus, [](int) { save::UserStatus::Load(); }, &Empty<save::UserStatus>},
    {Type::SavedSlotInfoList, [](int) { save::SavedSlotInfoList::Load(); }, &Empty<save::SavedSlotInfoList>},
    {Type::Inventory, [](int slot) { save::Inventory::Load(slot); }, &Empty<save::Inventory>},
    {Type::Stage, [](int slot) { save::Stage::Load(slot); }, &Empty<save::Stage>},
    {Type::Commander, [](int slot) { save::Commander::Load(slot); }, &Empty<save::Commander>},
    {Type::AllyMinion, [](int slot) { save::AllyMinion::Load(slot); }, &Empty<save::AllyMinion>},
    {Type::RewardDaily, [](int slot) { save::RewardDaily::Load(slot); }, &Empty<save::RewardDaily>},
};

// A type that is not in the table falls back to the first entry, Settings.
const Kind& Find(Type type) {
    for (auto& k : kKinds)
        if (k.type == type) return k;
    return kKinds[0];
}

} // namespace

Type KindAt(unsigned char index) {
    // The remainder lets any byte pick a record: with eight entries, 10 gives position 2,
    // SavedSlotInfoList.
    return kKinds[index % std::size(kKinds)].type;
}

std::string EmptyRecord(Type type) {
    return Find(type).empty();
}

void PrepareSaves(const char* argv0) {
    // Faults the loader logs are what it should do with a bad file; only what escapes counts.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    fs::path folder = fs::temp_directory_path() / ("kv-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::Files::SetDataRoot(folder);
    engine::Assets::SetRoot(app::DefaultAssets(argv0));
    if (auto fault = data::ImportTables()) {
        std::fprintf(stderr, "the tables did not load from %s: %s\n", engine::Assets::Root().c_str(),
                     fault->c_str());
        std::exit(1);
    }
    data::GlobalState::isLoaded = true;
    // Constant values let a seed encrypted in one run be read in another.
    save::LocalStorage::keyContent = "a fixed key for the fuzzer";
    save::LocalStorage::ivByteString = std::vector<std::uint8_t>(16, 0x5a);
}

void LoadAsFile(Type type, const std::string& bytes) {
    // The three records that belong to no slot use -1.
    bool slotRecord = type != Type::Settings && type != Type::UserStatus && type != Type::SavedSlotInfoList;
    int slot = slotRecord ? 0 : -1;
    fs::path file = save::LocalStorage::FilePath(type, slot);
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the loader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    Find(type).load(slot);
    std::error_code error;
    fs::remove(file, error);
    // A refused file may have been set aside under this suffix. Both names are removed so that
    // nothing carries over to the next input, and the error code keeps a missing file from
    // throwing.
    fs::path aside = file;
    fs::remove(aside += ".unreadable", error);
}

} // namespace fuzz
