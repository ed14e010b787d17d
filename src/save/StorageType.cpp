/*
 * Maps a record kind to its text name and to the SaveData of the record that owns it. Containers
 * carry only the kind, so a new record with self-saving containers needs a case in SaveOwner as
 * well as in Name.
 */
#include "save/StorageType.h"

#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"

namespace save {

std::string StorageType::Name(Type type) {
    switch (type) {
    case Type::None:
        return "None";
    case Type::Settings:
        return "Settings";
    case Type::UserStatus:
        return "UserStatus";
    case Type::SavedSlotInfoList:
        return "SavedSlotInfoList";
    case Type::SavedSlotPaths:
        return "SavedSlotPaths";
    case Type::Inventory:
        return "Inventory";
    case Type::Stage:
        return "Stage";
    case Type::Achievement:
        return "Achievement";
    case Type::Commander:
        return "Commander";
    case Type::AllyMinion:
        return "AllyMinion";
    case Type::RewardDaily:
        return "RewardDaily";
    }
    // Reached only by a value outside the cases above, which becomes its number: 42 gives "42".
    return std::to_string(static_cast<int>(type));
}

void StorageType::SaveOwner(Type type, bool fromList) {
    switch (type) {
    case Type::SavedSlotInfoList:
        SavedSlotInfoList::SaveData();
        break;
    case Type::Inventory:
        Inventory::SaveData();
        break;
    case Type::Commander:
        Commander::SaveData();
        break;
    case Type::Stage:
        if (!fromList) Stage::SaveData();
        break;
    case Type::AllyMinion:
        if (!fromList) AllyMinion::SaveData();
        break;
    // Kinds without a case, UserStatus among them, write nothing here; UserStatus saves from its
    // own setters.
    default:
        break;
    }
}

} // namespace save
