// The save reader, fed the files a damaged disk, a killed write or a hand-edited save could leave.
// The first byte picks the record; with its top bit clear the rest is the whole file (length
// prefix, Base64, cipher), with it set the rest is the record's text, which is written as the
// game writes it so that the JSON and the record's own reading are reached too.
//
//   KV_FUZZ_SEEDS=DIR fuzz-save    writes a starting file of every record to DIR and stops.
#include "SaveFiles.h"

#include "save/LocalStorage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Type = save::StorageType::Type;

void WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (unsigned char i = 0; i < 8; ++i) {
        Type type = fuzz::KindAt(i);
        std::string text = save::LocalStorage::ParseDataToSave(type, fuzz::EmptyRecord(type),
                                                               save::LocalStorage::Mode::Save);
        std::ofstream(folder / (save::StorageType::Name(type) + ".json"), std::ios::binary)
            << static_cast<char>(0x80 | i) << text;
        std::ofstream(folder / (save::StorageType::Name(type) + ".kv"), std::ios::binary)
            << static_cast<char>(i) << save::LocalStorage::EncodeFile(*save::LocalStorage::Encrypt(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::PrepareSaves((*argv)[0]);
    if (const char* seeds = std::getenv("KV_FUZZ_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Type type = fuzz::KindAt(data[0] & 0x7f);
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 0x80) {
        auto cipher = save::LocalStorage::Encrypt(rest);
        if (!cipher) return 0;
        rest = save::LocalStorage::EncodeFile(*cipher);
    }
    fuzz::LoadAsFile(type, rest);
    return 0;
}
