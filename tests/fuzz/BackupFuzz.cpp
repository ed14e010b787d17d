// The cloud backup's bundle, as a server or a damaged download could hand it over: it must be
// refused or read, and what it names must stay inside the save folder. The files it carries are
// then read as the restored game would read them.
#include "SaveFiles.h"

#include "shell/cloud/GameDataFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::PrepareSaves((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using Type = save::StorageType::Type;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto bundle = shell::GameDataFile::Parse(text);
    if (!bundle) return 0;
    auto load = [](Type type, const std::optional<std::string>& stored) {
        if (stored) fuzz::LoadAsFile(type, *stored);
    };
    load(Type::SavedSlotInfoList, bundle->SavedSlotInfoList);
    load(Type::Settings, bundle->Settings);
    load(Type::UserStatus, bundle->UserStatus);
    for (auto& [id, slot] : bundle->slots) {
        // Slot numbers become folder names.
        if (id < 0 || id > 4) std::abort();
        load(Type::AllyMinion, slot.AllyMinion);
        load(Type::Commander, slot.Commander);
        load(Type::Inventory, slot.Inventory);
        load(Type::Stage, slot.Stage);
    }
    return 0;
}
