#pragma once
/// ItemSlotListUtil: the item catalogue as the item screens ask it: an item's level, how many the
/// current slot holds, its recipe's ingredients and whether they are held, and count changes.
/// It keeps no state; everything is read from the tables and the slot's inventory.

#include <optional>
#include <string>
#include <vector>

namespace inventory {

class ItemSlotListUtil {
public:
    static std::string GetItemLevel(int id);
    static int GetItemCount(const std::string& key);
    static int GetItemCount(int id);
    static bool GetIsMix(int id);
    static std::vector<bool> GetItemMixCntState(int id);
    static std::optional<std::vector<bool>> GetItemMixCntState(const std::string& key);
    static std::vector<int> GetItemMixCntList(int id);
    static std::vector<std::string> GetItemSlotKeys(int id);
    static std::optional<std::vector<std::string>> GetItemSlotKeys(const std::string& key);
    static void MinusItemCount(int id, int qty);
    static void MinusItemCount(const std::string& key, int qty);
    static void PlusItemCount(int id, int qty);
    static void PlusItemCount(const std::string& key, int qty);
};

} // namespace inventory
