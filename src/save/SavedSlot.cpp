/*
 * Creates each record the first time it is asked for and keeps it, so the result is never null and
 * later calls share one object.
 */
#include "save/SavedSlot.h"

#include "save/RewardDaily.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/Stage.h"

namespace save {

// The save:: prefix is needed because inside the class the plain name Inventory means this method,
// not the type.
std::shared_ptr<save::Inventory> SavedSlot::Inventory() {
    if (!inventory) inventory = std::make_shared<save::Inventory>();
    return inventory;
}
std::shared_ptr<save::Commander> SavedSlot::Commander() {
    if (!commander) commander = std::make_shared<save::Commander>();
    return commander;
}
std::shared_ptr<save::AllyMinion> SavedSlot::AllyMinion() {
    if (!allyMinion) allyMinion = std::make_shared<save::AllyMinion>();
    return allyMinion;
}
std::shared_ptr<save::Stage> SavedSlot::Stage() {
    if (!stage) stage = std::make_shared<save::Stage>();
    return stage;
}
std::shared_ptr<save::RewardDaily> SavedSlot::RewardDaily() {
    if (!rewardDaily) rewardDaily = std::make_shared<save::RewardDaily>();
    return rewardDaily;
}

} // namespace save
