/*
 * Answers questions about catalogue items by joining the item table, the recipe dictionaries and
 * the counts the save holds. An id is resolved as a position in the item table and a key through
 * the item dictionary. The row's Type then picks the recipe dictionary and the count map, so a new
 * type has to be considered in each switch here. The ingredient queries share ListedSlots, which
 * keeps their results in step; GetIsMix builds its own list for common food and tools.
 */
#include "inventory/ItemSlotListUtil.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/Inventory.h"

#include <fmt/format.h>

namespace inventory {

using common::VexilUtil;
using data::GlobalState;
using data::TypeEnumData;

namespace {

struct Slot {
    std::string key;
    int count;
};

// The id is used as the row's index, so the table has to stay in id order without gaps. With 200
// rows, ids 0 to 199 resolve; a table that is not loaded, a negative id or 200 gives null, which
// callers must test.
const data::ItemItemInfoData* ItemById(int id) {
    auto& t = GlobalState::itemItemInfoDatas;
    if (!t || id < 0 || id >= static_cast<int>(t->size())) return nullptr;
    return &(*t)[static_cast<size_t>(id)];
}

const data::ItemItemInfoData* ItemByKey(const std::string& key) {
    auto it = GlobalState::itemInfoDic.find(key);
    return it == GlobalState::itemInfoDic.end() ? nullptr : &it->second;
}

// Null means the key has no recipe in this map. Otherwise the pointer refers to the map's own
// entry and is good only while that entry stays there.
template <class Map> const typename Map::mapped_type* Recipe(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Looks at the first `upTo` slots. Without `allListed`, slots 1 and 2 are kept even when blank,
// and later ones only if they have a key. Keys in slots 1, 2 and 4 give three entries, so past the
// second entry a position in the result need not be the slot's number.
template <class Row> std::vector<Slot> SixSlots(const Row& r, int upTo, bool allListed) {
    std::vector<Slot> all = {{r.SlotID1, r.SlotCount1}, {r.SlotID2, r.SlotCount2}, {r.SlotID3, r.SlotCount3},
                             {r.SlotID4, r.SlotCount4}, {r.SlotID5, r.SlotCount5}, {r.SlotID6, r.SlotCount6}};
    std::vector<Slot> out;
    for (int i = 0; i < upTo; ++i)
        if (allListed || i < 2 || !all[static_cast<size_t>(i)].key.empty())
            out.push_back(all[static_cast<size_t>(i)]);
    return out;
}

template <class Row> std::vector<Slot> TwoSlots(const Row& r) {
    return {{r.SlotID1, r.SlotCount1}, {r.SlotID2, r.SlotCount2}};
}

// The ingredient slots a mixing screen lists for an item (one per slot, in slot order).
std::optional<std::vector<Slot>> ListedSlots(const data::ItemItemInfoData& item) {
    // Two kinds of "no ingredients" leave here: nullopt when a type that is mixed has no recipe
    // row, and an empty list when the type has no listing at all. GetIsMix depends on the
    // difference: the first makes it false, the second true.
    switch (item.Type) {
    case TypeEnumData::UnitFood:
        if (auto* r = Recipe(GlobalState::minFdDic, item.Key)) return SixSlots(*r, 6, false);
        return std::nullopt;
    case TypeEnumData::UnitTool:
        if (auto* r = Recipe(GlobalState::minToDic, item.Key)) return SixSlots(*r, 6, false);
        return std::nullopt;
    case TypeEnumData::CommanderFood:
        if (auto* r = Recipe(GlobalState::comFdDic, item.Key)) return TwoSlots(*r);
        return std::nullopt;
    case TypeEnumData::CommanderTool:
        if (auto* r = Recipe(GlobalState::comToDic, item.Key)) return TwoSlots(*r);
        return std::nullopt;
    case TypeEnumData::CommanderSkill:
        if (auto* r = Recipe(GlobalState::comSkDic, item.Key)) return TwoSlots(*r);
        return std::nullopt;
    default:
        return std::vector<Slot>();
    }
}

} // namespace

std::string ItemSlotListUtil::GetItemLevel(int id) {
    auto* item = ItemById(id);
    if (!item) return "";
    // Generic, because each dictionary may have its own row type; they need only a Level. The
    // level leaves as text, so 3 becomes "3", the form OpeningFor compares.
    auto level = [&](auto& map) -> std::string {
        auto* r = Recipe(map, item->Key);
        return r ? std::to_string(r->Level) : "";
    };
    switch (item->Type) {
    case TypeEnumData::UnitFood:
    case TypeEnumData::CommonFood:
        return level(GlobalState::minFdDic);
    case TypeEnumData::UnitTool:
    case TypeEnumData::CommonTool:
        return level(GlobalState::minToDic);
    case TypeEnumData::CommanderFood:
        return level(GlobalState::comFdDic);
    case TypeEnumData::CommanderTool:
        return level(GlobalState::comToDic);
    case TypeEnumData::CommanderSkill:
        return level(GlobalState::comSkDic);
    default:
        return "";
    }
}

// An unknown key, a type without a count map and an item not in its map all count as 0, so callers
// need no separate check for possession.
int ItemSlotListUtil::GetItemCount(const std::string& key) {
    auto* item = ItemByKey(key);
    if (!item) return 0;
    auto* counts = save::Inventory::CountsFor(item->Type);
    if (!counts || !counts->ContainsKey(item->ID)) return 0;
    return (*counts)[item->ID];
}

int ItemSlotListUtil::GetItemCount(int id) {
    auto* item = ItemById(id);
    return item ? GetItemCount(item->Key) : 0;
}

// True when nothing stands in the way of the mix as far as ingredients go; gold and the holding
// maximum are not looked at. An id that resolves to no item also gives true.
bool ItemSlotListUtil::GetIsMix(int id) {
    auto* item = ItemById(id);
    if (!item) return true;
    std::vector<Slot> slots;
    switch (item->Type) {
    case TypeEnumData::CommanderGift:
    case TypeEnumData::CommonSupplies:
        return true;
    case TypeEnumData::CommonFood:
    case TypeEnumData::CommonTool: {
        bool food = item->Type == TypeEnumData::CommonFood;
        // The casts give both branches one pointer type, whatever the two recipe rows are; the
        // result serves only as a null test before the recipe is looked up again and dereferenced.
        const auto* unit = food ? static_cast<const void*>(Recipe(GlobalState::minFdDic, item->Key))
                                : static_cast<const void*>(Recipe(GlobalState::minToDic, item->Key));
        if (!unit) return false;
        // A common item needs both recipes: the first four unit slots plus the two commander
        // slots, six in all. If either recipe is absent the answer is false.
        slots = food ? SixSlots(*Recipe(GlobalState::minFdDic, item->Key), 4, true)
                     : SixSlots(*Recipe(GlobalState::minToDic, item->Key), 4, true);
        if (food) {
            auto* com = Recipe(GlobalState::comFdDic, item->Key);
            if (!com) return false;
            for (auto& s : TwoSlots(*com))
                slots.push_back(s);
        } else {
            auto* com = Recipe(GlobalState::comToDic, item->Key);
            if (!com) return false;
            for (auto& s : TwoSlots(*com))
                slots.push_back(s);
        }
        break;
    }
    default: {
        auto listed = ListedSlots(*item);
        if (!listed) return false;
        slots = *listed;
    }
    }
    // Blank slots ask for nothing and are skipped. One short ingredient settles the answer:
    // needing 3 and holding 2 returns false.
    for (auto& s : slots) {
        if (s.key.empty()) continue;
        if (GetItemCount(s.key) < s.count) return false;
    }
    return true;
}

// Entry i here, in GetItemMixCntList and in GetItemSlotKeys describes the same ingredient, since
// the three walk the same ListedSlots result. Keep it that way, because callers can pair them by
// index.
std::vector<bool> ItemSlotListUtil::GetItemMixCntState(int id) {
    std::vector<bool> out;
    auto* item = ItemById(id);
    if (!item) return out;
    for (auto& s : ListedSlots(*item).value_or(std::vector<Slot>()))
        out.push_back(GetItemCount(s.key) >= s.count);
    return out;
}

// An unknown key gives nullopt, while the id overload gives an empty list for an unknown id.
// Passing item->ID on relies on that ID being the row's position in the table.
std::optional<std::vector<bool>> ItemSlotListUtil::GetItemMixCntState(const std::string& key) {
    auto* item = ItemByKey(key);
    if (!item) return std::nullopt;
    return GetItemMixCntState(item->ID);
}

std::vector<int> ItemSlotListUtil::GetItemMixCntList(int id) {
    std::vector<int> out;
    auto* item = ItemById(id);
    if (!item) return out;
    for (auto& s : ListedSlots(*item).value_or(std::vector<Slot>()))
        out.push_back(s.count);
    return out;
}

std::vector<std::string> ItemSlotListUtil::GetItemSlotKeys(int id) {
    std::vector<std::string> out;
    auto* item = ItemById(id);
    if (!item) return out;
    for (auto& s : ListedSlots(*item).value_or(std::vector<Slot>()))
        out.push_back(s.key);
    return out;
}

std::optional<std::vector<std::string>> ItemSlotListUtil::GetItemSlotKeys(const std::string& key) {
    auto* item = ItemByKey(key);
    if (!item) return std::nullopt;
    return GetItemSlotKeys(item->ID);
}

// Takes away all of `qty` or nothing: an unknown item, one not held or too small a holding is
// logged and leaves the counts as they were.
void ItemSlotListUtil::MinusItemCount(const std::string& key, int qty) {
    auto* item = ItemByKey(key);
    if (!item) {
        VexilUtil::DebugLogError("이름도 모르는 아이템의 수량을 줄이려고?");
        return;
    }
    VexilUtil::DebugLog(fmt::format("id: {0}, type: {1}", item->ID, data::EnumName(item->Type)));
    auto* counts = save::Inventory::CountsFor(item->Type);
    if (!counts || !counts->ContainsKey(item->ID)) {
        VexilUtil::DebugLogError("현재 갖고있지 않은 아이템의 수량을 줄이려고?");
        return;
    }
    // Using up the last one removes the entry instead of storing 0. Holding 5, taking 2 leaves 3,
    // taking 5 removes the entry, and taking 6 only logs.
    int held = (*counts)[item->ID];
    if (held == qty)
        counts->Remove(item->ID, false);
    else if (held > qty)
        counts->Set(item->ID, held - qty, false);
    else
        VexilUtil::DebugLogError("현재 아이템 보유 갯수보다 더 수량을 줄이려고?");
}

void ItemSlotListUtil::MinusItemCount(int id, int qty) {
    auto* item = ItemById(id);
    if (!item) {
        VexilUtil::DebugLogError("존재하지 않는 아이디 입니다.");
        return;
    }
    MinusItemCount(item->Key, qty);
}

// The sum is not capped here; the holding maximum is the caller's business, as in
// ModalItemBuyManager, which tests it before showing the purchase. A type without a count map is
// logged and nothing is added.
void ItemSlotListUtil::PlusItemCount(const std::string& key, int qty) {
    auto* item = ItemByKey(key);
    if (!item) {
        VexilUtil::DebugLog(key);
        VexilUtil::DebugLogError("이름도 모르는 아이템의 수량을 늘리려고?");
        return;
    }
    VexilUtil::DebugLog(fmt::format("id: {0}, type: {1}", item->ID, data::EnumName(item->Type)));
    auto* counts = save::Inventory::CountsFor(item->Type);
    if (!counts) {
        VexilUtil::DebugLogError("공통용품은 보유 수량이 없습니다.");
        return;
    }
    // Set is used for an entry that exists and Add for a first holding, which matches
    // MinusItemCount removing entries that run out.
    if (counts->ContainsKey(item->ID))
        counts->Set(item->ID, (*counts)[item->ID] + qty, false);
    else
        counts->Add(item->ID, qty, false);
}

void ItemSlotListUtil::PlusItemCount(int id, int qty) {
    auto* item = ItemById(id);
    if (!item) {
        VexilUtil::DebugLogError("존재하지 않는 아이디 입니다.");
        return;
    }
    PlusItemCount(item->Key, qty);
}

} // namespace inventory
