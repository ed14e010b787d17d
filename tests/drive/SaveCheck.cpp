#include "drive/SaveCheck.h"
#include "drive/Monkey.h"

#include "data/GlobalDataImporter.h"
#include "save/RewardDaily.h"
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
#include "shell/loading/LoadingManager.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>

namespace drive {

namespace {

constexpr int kSlots = 5;

// A file set aside by an earlier start is as much a loss as one set aside now.
std::string SetAsideFile() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The preferences, key and all, set aside now or by an earlier start.
    for (auto& entry : fs::directory_iterator(platform::Files::DataRoot(), error))
        if (entry.path().filename().string().rfind("preferences.json.unreadable", 0) == 0)
            return entry.path().filename().string();
    fs::path root = save::LocalStorage::GetStoragePath();
    if (!fs::is_directory(root, error)) return {};
    for (auto& entry : fs::recursive_directory_iterator(root, error))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos)
            return fs::relative(entry.path(), root, error).string();
    return {};
}

} // namespace

std::string CheckSaves() {
    // Records read their defaults from the design tables, which the loading screen imports first.
    if (auto fault = data::ImportTables()) return "the tables do not import: " + *fault;
    // The key made ready as the loading screen does it, which keeps the stored key while the
    // account files or any save survive.
    save::LocalStorage::PrepareKeyAndIV(shell::LoadingManager::CheckIsFirstVisit());
    if (!save::LocalStorage::ivByteString) return "the save key could not be made ready";
    auto settings = save::Settings::Load();
    auto status = save::UserStatus::Load();
    auto slots = save::SavedSlotInfoList::Load();
    int listed = slots && slots->list ? static_cast<int>(slots->list->size()) : 0;
    std::string hidden;
    for (int slot = 0; slot < kSlots; ++slot) {
        auto inventory = save::Inventory::Load(slot);
        auto stage = save::Stage::Load(slot);
        auto commander = save::Commander::Load(slot);
        auto allies = save::AllyMinion::Load(slot);
        auto daily = save::RewardDaily::Load(slot);
        if (!inventory && !stage && !commander && !allies && !daily) continue;
        // A slot the list does not show is one the player cannot reach, and a new game there
        // would have to move its records aside.
        if (hidden.empty() && !(slots && slots->GetListData(slot)))
            hidden = fmt::format("slot {} has records but the slot list does not show it", slot);
        std::printf("slot %d: inventory %s, stage %s, commander %s, allies %s, daily %s\n", slot,
                    inventory ? "read" : "none", stage ? "read" : "none", commander ? "read" : "none",
                    allies ? "read" : "none", daily ? "read" : "none");
    }
    std::printf("%d slot(s) listed; settings %s, player status %s\n", listed, settings ? "read" : "none",
                status ? "read" : "none");
    std::fflush(stdout);
    if (int errors = engine::ErrorCount(); errors > 0) return fmt::format("{} error(s) were logged", errors);
    if (auto aside = SetAsideFile(); !aside.empty()) return "a record was set aside: " + aside;
    if (!hidden.empty()) return hidden;
    if (auto negative = Monkey::NegativeInRecords(); !negative.empty())
        return "a negative count: " + negative;
    return {};
}

} // namespace drive
