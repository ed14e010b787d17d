#pragma once
/// GameDataFile: the reading form of a cloud backup's bundle: the stored text of each account-wide
/// save file and, per slot, of the four slot files that a restore writes back (the daily missions
/// are backed up but start afresh after a restore). Members it has no field for are ignored.

#include <map>
#include <optional>
#include <string>

namespace shell {

struct GameDataFile {
    struct Slot {
        std::optional<std::string> AllyMinion, Commander, Inventory, Stage;
    };
    std::optional<std::string> SavedSlotInfoList, Settings, UserStatus;
    std::map<int, Slot> slots;

    /// Reads the bundle's JSON. Absent when it is no JSON object, a member has the wrong type, or
    /// a slot is named by anything but a slot number 0 to 4 in plain decimal: the names become
    /// folder names, so "../x" must never pass. `why` says what was wrong.
    static std::optional<GameDataFile> Parse(const std::string& json, std::string* why = nullptr);
    /// Whether `name` is the decimal text of a slot number, 0 to 4.
    static bool IsSlotName(const std::string& name);
};

} // namespace shell
