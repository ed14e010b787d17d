#pragma once
/// SavedSlot: the records of the slot being played. Reading a record that is not set yet makes an
/// empty one; each record saves itself into the current slot's folder.

#include <memory>

namespace save {

class Inventory;
class Commander;
class AllyMinion;
class Stage;
class RewardDaily;

class SavedSlot {
public:
    std::shared_ptr<save::Inventory> Inventory();
    std::shared_ptr<save::Commander> Commander();
    std::shared_ptr<save::AllyMinion> AllyMinion();
    std::shared_ptr<save::Stage> Stage();
    std::shared_ptr<save::RewardDaily> RewardDaily();
    // Each setter stores the record it is given; none clears it, and the next read makes an
    // empty one.
    void SetInventory(std::shared_ptr<save::Inventory> r) { inventory = std::move(r); }
    void SetCommander(std::shared_ptr<save::Commander> r) { commander = std::move(r); }
    void SetAllyMinion(std::shared_ptr<save::AllyMinion> r) { allyMinion = std::move(r); }
    void SetStage(std::shared_ptr<save::Stage> r) { stage = std::move(r); }
    void SetRewardDaily(std::shared_ptr<save::RewardDaily> r) { rewardDaily = std::move(r); }
    bool HasInventory() const { return inventory != nullptr; }

private:
    std::shared_ptr<save::Inventory> inventory;
    std::shared_ptr<save::Commander> commander;
    std::shared_ptr<save::AllyMinion> allyMinion;
    std::shared_ptr<save::Stage> stage;
    std::shared_ptr<save::RewardDaily> rewardDaily;
};

} // namespace save
