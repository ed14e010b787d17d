#pragma once
/// The kinds of player record. A member's name is the base name of its save file, and a
/// container inside a record knows its owner only by this kind.

#include <cstdint>
#include <string>

namespace save {

class StorageType {
public:
    enum class Type : std::int32_t {
        None = 0,
        Settings = 1,
        UserStatus = 2,
        SavedSlotInfoList = 3,
        SavedSlotPaths = 4,
        Inventory = 5,
        Stage = 6,
        Achievement = 7,
        Commander = 8,
        AllyMinion = 9,
        RewardDaily = 10,
    };
    static std::string Name(Type type);
    /// Saves the owning record after a container change: dictionaries save the slot list,
    /// inventory, stage, commander and ally-minion records; lists only the first three of those
    /// that hold lists (slot list, inventory, commander).
    static void SaveOwner(Type type, bool fromList);
};

} // namespace save
