#pragma once
/// Inventory: the slot's holdings apart from rubies: item counts by family, the tray of drawn
/// supply items, unopened supply boxes and the wallet (gold, ad coins, medals). Every change
/// writes the slot's inventory file and restamps the slot's summary.

#include "data/Enums.h"
#include "save/ObservableDictionary.h"
#include "save/ObservableList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace save {

/// The display order of the items of each recipe family: the ids of the items the recipe rows
/// make, in recipe-table order. Built once by the loading screen; never saved.
class SortedItemList {
public:
    std::vector<int> comItemFdList, comItemToList, comItemSkList, minItemFdList, minItemToList;
};

class Inventory {
public:
    using Counts = ObservableDictionary<int, int>;
    using SortedItemList = save::SortedItemList;

    class Items {
    public:
        ObservableList<int> suppliesItemList{StorageType::Type::Inventory};
        Counts comItemFdCount{StorageType::Type::Inventory};
        Counts comItemToCount{StorageType::Type::Inventory};
        Counts comItemSkCount{StorageType::Type::Inventory};
        Counts comItemGtCount{StorageType::Type::Inventory};
        Counts minItemFdCount{StorageType::Type::Inventory};
        Counts minItemToCount{StorageType::Type::Inventory};

        int SupplyBoxCnt() const { return supplyBoxCnt; }
        /// Caps at the supply-box maximum and saves once the items may save.
        void SetSupplyBoxCnt(int value);
        void SetData(const Items& loaded);
        void Init();
        template <class V> void Fields(V& v);

    private:
        int supplyBoxCnt = 0;
        bool canSave = false;
    };

    class Wallet {
    public:
        std::int64_t GoldCnt() const { return goldCnt; }
        void SetGoldCnt(std::int64_t value);
        int AdCnt() const { return adCnt < 999 ? adCnt : 999; }
        void SetAdCnt(int value);
        int MedalCnt() const { return medalCnt; }
        void SetMedalCnt(int value);
        int MedalBuyCntByRuby() const { return medalBuyCntByRuby; }
        void SetMedalBuyCntByRuby(int value);
        void SetData(const Wallet& loaded);
        void Init() { canSave = true; }
        void SetCanSave(bool flag) { canSave = flag; }
        bool CanSave() const { return canSave; }
        template <class V> void Fields(V& v);

        int medalCnt = 0; // read directly by the upgrade screens

    private:
        bool IsPlayingSlots() const;
        std::int64_t goldCnt = 0;
        int adCnt = 0;
        int medalBuyCntByRuby = 0;
        bool canSave = false;
    };

    Items items;
    Wallet wallet;

    Inventory() = default;
    Inventory(const std::vector<int>& supplies, const std::map<int, int>& comFd,
              const std::map<int, int>& comTo, const std::map<int, int>& comSk,
              const std::map<int, int>& comGt, const std::map<int, int>& minFd,
              const std::map<int, int>& minTo);
    void SetObservableData(const std::vector<int>& supplies, const std::vector<std::pair<int, int>>* comFd,
                           const std::vector<std::pair<int, int>>* comTo,
                           const std::vector<std::pair<int, int>>* comSk,
                           const std::vector<std::pair<int, int>>* comGt,
                           const std::vector<std::pair<int, int>>* minFd,
                           const std::vector<std::pair<int, int>>* minTo);

    /// The count table of an item kind in the current slot; none for common supplies.
    static Counts* CountsFor(data::TypeEnumData type);
    static int GetItemQty(int itemId);
    /// Adds to an item's count; an item already held that reaches 100 keeps 99 and the rest is
    /// sold. Returns the gold of that sale, or -1.
    static int SetItemQty(data::TypeEnumData itemType, int itemId, int qty, bool isSkipSaveStorage);
    static int OnItemExchangeGold(int itemId, int qty);
    static void SaveData();

    template <class V> void Fields(V& v) {
        v("items", items);
        v("wallet", wallet);
    }
    std::string ToJson() const;
    /// The text of its save file (the JSON in the file's layout), built in one pass.
    std::string ToSaveText() const;
    /// Reads an inventory file's JSON (its containers back in place).
    static std::shared_ptr<Inventory> FromJson(const std::string& text);
    /// Loads a slot's inventory file; absent when missing or unreadable.
    static std::shared_ptr<Inventory> Load(int slotId);
};

} // namespace save
