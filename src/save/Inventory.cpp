/*
 * Holds a slot's item counts and wallet and writes them to the slot's file as they change. The
 * setters change a field and call the static SaveData only once canSave is on, so filling the
 * fields of a fresh record writes nothing. FromJson reads the JSON into two loose objects, passes
 * them through SetData, which turns canSave on, and puts the containers in last. The static item
 * methods work on the slot in GlobalState::savedSlot, which must be set before they are called.
 */
#include "save/Inventory.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "save/Currency.h"
#include "save/CurrencyBar.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"

namespace save {

using data::GlobalState;
using data::TypeEnumData;

// The names are JSON keys. FromJson and LocalStorage::ObservablePaths spell the seven containers
// the same way, so a renamed container must change in all three places.
template <class V> void Inventory::Items::Fields(V& v) {
    v("suppliesItemList", suppliesItemList);
    v("comItemFdCount", comItemFdCount);
    v("comItemToCount", comItemToCount);
    v("comItemSkCount", comItemSkCount);
    v("comItemGtCount", comItemGtCount);
    v("minItemFdCount", minItemFdCount);
    v("minItemToCount", minItemToCount);
    // Handed over as a getter and a setter, so a count that comes in this way is capped too.
    v.Property(
        "supplyBoxCnt", [this] { return supplyBoxCnt; }, [this](int x) { SetSupplyBoxCnt(x); });
}

template <class V> void Inventory::Wallet::Fields(V& v) {
    v.Property(
        "GoldCnt", [this] { return goldCnt; }, [this](std::int64_t x) { SetGoldCnt(x); });
    v.Property(
        "AdCnt", [this] { return adCnt; }, [this](int x) { SetAdCnt(x); });
    v.Property(
        "MedalCnt", [this] { return medalCnt; }, [this](int x) { SetMedalCnt(x); });
    v.Property(
        "MedalBuyCntByRuby", [this] { return medalBuyCntByRuby; },
        [this](int x) { SetMedalBuyCntByRuby(x); });
}

// Unlike the wallet's setters, this one saves even when the value is unchanged.
void Inventory::Items::SetSupplyBoxCnt(int value) {
    supplyBoxCnt = std::min(value, currency::SupplyBoxMax());
    if (canSave) Inventory::SaveData();
}

// The box count goes in while canSave is still off on a fresh record, so it is not written back.
// Init turns saving on at the end.
void Inventory::Items::SetData(const Items& loaded) {
    SetSupplyBoxCnt(loaded.supplyBoxCnt);
    const auto kind = StorageType::Type::Inventory;
    suppliesItemList = ObservableList<int>(loaded.suppliesItemList, kind);
    comItemFdCount = Counts(loaded.comItemFdCount, kind);
    comItemToCount = Counts(loaded.comItemToCount, kind);
    comItemSkCount = Counts(loaded.comItemSkCount, kind);
    comItemGtCount = Counts(loaded.comItemGtCount, kind);
    minItemFdCount = Counts(loaded.minItemFdCount, kind);
    minItemToCount = Counts(loaded.minItemToCount, kind);
    Init();
}

// Lets the items save from here on. An empty gift table gets its two standard entries at 0, added
// with the save skipped; the inner test covers the two ids being equal, when the first Add has
// already put the key in.
void Inventory::Items::Init() {
    canSave = true;
    if (comItemGtCount.Count() == 0) {
        comItemGtCount.Add(GlobalState::catFoodItemId, 0, true);
        if (!comItemGtCount.ContainsKey(GlobalState::puddingItemId))
            comItemGtCount.Add(GlobalState::puddingItemId, 0, true);
    }
}

// Compares addresses, not contents: a wallet with equal amounts in another record is not the one
// being played, nor is one still being loaded.
bool Inventory::Wallet::IsPlayingSlots() const {
    auto& slot = GlobalState::savedSlot;
    return slot && slot->HasInventory() && &slot->Inventory()->wallet == this;
}

// The gain is reported to the daily rewards before the cap is applied, and only once canSave is
// on, so gold read from a file does not count as earned.
void Inventory::Wallet::SetGoldCnt(std::int64_t value) {
    if (canSave && value > goldCnt) economy::RewardDailyManager::GetGold(static_cast<int>(value - goldCnt));
    if (value == goldCnt) return;
    std::int64_t cap = currency::GoldMax();
    // One above the cap stands for any excess, which lets the bar see that the cap is passed. With
    // a cap of 1000, setting 1500 stores 1001, and a file holding 1001 loads as 1001 again.
    goldCnt = value <= cap ? value : cap + 1;
    // Only the wallet being played shows on the bar; another slot's wallet (read for the
    // attendance reward) must not put its gold on screen.
    if (CurrencyBar::instance && IsPlayingSlots()) CurrencyBar::instance->SetGoldCnt(goldCnt);
    // The file is written even above the cap: the gold was paid for, and quitting must keep it.
    if (canSave) Inventory::SaveData();
}

void Inventory::Wallet::SetAdCnt(int value) {
    if (value == adCnt) return;
    int cap = currency::AdCoinMax();
    // AdCnt() shows at most 999, so a caller adding to it loses sight of the excess; above the cap
    // the change is therefore applied to the real count. With a cap of 999 and 1005 held, adding 5
    // passes in 1004, and 1005 + (1004 - 999) stores 1010.
    adCnt = adCnt > cap ? adCnt + (value - cap) : value;
    if (canSave) Inventory::SaveData();
}

void Inventory::Wallet::SetMedalCnt(int value) {
    if (value == medalCnt) return;
    medalCnt = value;
    if (canSave) Inventory::SaveData();
}

void Inventory::Wallet::SetMedalBuyCntByRuby(int value) {
    if (value == medalBuyCntByRuby) return;
    medalBuyCntByRuby = value;
    if (canSave) Inventory::SaveData();
}

// canSave is set last, so on a fresh wallet the loaded amounts are neither written back nor
// reported as gold earned.
void Inventory::Wallet::SetData(const Wallet& loaded) {
    SetGoldCnt(loaded.goldCnt);
    SetAdCnt(std::min(loaded.adCnt, 999));
    SetMedalCnt(loaded.medalCnt);
    SetMedalBuyCntByRuby(loaded.medalBuyCntByRuby);
    canSave = true;
}

// Fills only the containers. The box count and wallet stay at zero, and canSave stays off until
// Init or SetData is called on each part.
Inventory::Inventory(const std::vector<int>& supplies, const std::map<int, int>& comFd,
                     const std::map<int, int>& comTo, const std::map<int, int>& comSk,
                     const std::map<int, int>& comGt, const std::map<int, int>& minFd,
                     const std::map<int, int>& minTo) {
    const auto kind = StorageType::Type::Inventory;
    items.suppliesItemList = ObservableList<int>(supplies, kind);
    items.comItemFdCount = Counts(comFd, kind);
    items.comItemToCount = Counts(comTo, kind);
    items.comItemSkCount = Counts(comSk, kind);
    items.comItemGtCount = Counts(comGt, kind);
    items.minItemFdCount = Counts(minFd, kind);
    items.minItemToCount = Counts(minTo, kind);
}

// Replaces the seven containers whole; a null pointer gives an empty table. The box count, the
// wallet and the canSave flags are left as they are.
void Inventory::SetObservableData(const std::vector<int>& supplies,
                                  const std::vector<std::pair<int, int>>* comFd,
                                  const std::vector<std::pair<int, int>>* comTo,
                                  const std::vector<std::pair<int, int>>* comSk,
                                  const std::vector<std::pair<int, int>>* comGt,
                                  const std::vector<std::pair<int, int>>* minFd,
                                  const std::vector<std::pair<int, int>>* minTo) {
    const auto kind = StorageType::Type::Inventory;
    static const std::vector<std::pair<int, int>> none;
    items.suppliesItemList = ObservableList<int>(supplies, kind);
    items.comItemFdCount = Counts(comFd ? *comFd : none, kind);
    items.comItemToCount = Counts(comTo ? *comTo : none, kind);
    items.comItemSkCount = Counts(comSk ? *comSk : none, kind);
    items.comItemGtCount = Counts(comGt ? *comGt : none, kind);
    items.minItemFdCount = Counts(minFd ? *minFd : none, kind);
    items.minItemToCount = Counts(minTo ? *minTo : none, kind);
}

// Unit and common food share one table, as do unit and common tools. The pointer leads into the
// current slot's record, so do not keep it past a change of slot.
Inventory::Counts* Inventory::CountsFor(TypeEnumData type) {
    auto& slot = GlobalState::savedSlot;
    if (!slot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    auto& it = slot->Inventory()->items;
    switch (type) {
    case TypeEnumData::UnitFood:
    case TypeEnumData::CommonFood:
        return &it.minItemFdCount;
    case TypeEnumData::CommanderFood:
        return &it.comItemFdCount;
    case TypeEnumData::UnitTool:
    case TypeEnumData::CommonTool:
        return &it.minItemToCount;
    case TypeEnumData::CommanderTool:
        return &it.comItemToCount;
    case TypeEnumData::CommanderSkill:
        return &it.comItemSkCount;
    case TypeEnumData::CommanderGift:
        return &it.comItemGtCount;
    default:
        return nullptr;
    }
}

// The item's type picks the table. An item whose type has no table, or that has no entry yet,
// counts as 0.
int Inventory::GetItemQty(int itemId) {
    auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    auto* counts = CountsFor(row.Type);
    if (!counts || !counts->ContainsKey(itemId)) return 0;
    return (*counts)[itemId];
}

int Inventory::SetItemQty(TypeEnumData itemType, int itemId, int qty, bool isSkipSaveStorage) {
    // Stands in for the table of a type that has none: the quantity goes in here and is gone on
    // return.
    Counts scratch(StorageType::Type::Inventory);
    Counts* counts = CountsFor(itemType);
    if (!counts) counts = &scratch;
    if (counts->ContainsKey(itemId)) {
        // With 97 held and 5 added the total is 102: 99 stay and 3 are sold. A total of exactly
        // 100 sells 1.
        int total = (*counts)[itemId] + qty;
        if (total >= 100) {
            counts->Set(itemId, 99, isSkipSaveStorage);
            return OnItemExchangeGold(itemId, total - 99);
        }
        counts->Set(itemId, total, isSkipSaveStorage);
        return -1;
    }
    counts->Add(itemId, qty, isSkipSaveStorage);
    return -1;
}

// The sale goes through the wallet's setter, which caps and saves on its own terms, whatever
// isSkipSaveStorage was. The returned amount is the full price, before the cap.
int Inventory::OnItemExchangeGold(int itemId, int qty) {
    int gold = qty * data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo").SaleGold;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    wallet.SetGoldCnt(wallet.GoldCnt() + gold);
    return gold;
}

// Does nothing before the game is loaded or while a record is being read. It writes the inventory
// of the current slot, whichever object's setter called it.
void Inventory::SaveData() {
    if (!GlobalState::isLoaded || LocalStorage::IsReading()) return;
    if (!GlobalState::savedSlot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    LocalStorage::SaveText(GlobalState::savedSlot->Inventory()->ToSaveText(), StorageType::Type::Inventory,
                           GlobalState::currentSaveSlotId);
    SavedSlotInfoList::SaveData();
}

std::string Inventory::ToJson() const {
    return json::To(*this).dump();
}

// SaveData hands this to LocalStorage::SaveText, which does not rearrange it, so the containers
// must already be in their file positions here.
std::string Inventory::ToSaveText() const {
    return json::SavedText(*this, LocalStorage::ObservablePaths(StorageType::Type::Inventory));
}

std::shared_ptr<Inventory> Inventory::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto tree = json::ojson::parse(text);
    if (!tree.is_object()) engine::Fail("expected an object, found {}", tree.dump());
    // A part of the wrong shape is a damaged file, as in every other record; an absent one is new.
    for (const char* part : {"items", "wallet"})
        if (tree.contains(part) && !tree[part].is_object() && !tree[part].is_null())
            engine::Fail("\"{}\" holds {}, not an object", part, tree[part].dump());
    // Indexing adds a null when the key is absent, hence the is_object tests below.
    auto& itemsJson = tree["items"];
    std::vector<int> supplies;
    if (itemsJson.is_object() && itemsJson.contains("suppliesItemList"))
        json::From(itemsJson["suppliesItemList"], supplies);
    // Absent containers stay apart from empty ones here; SetObservableData later turns both into
    // empty tables.
    auto pairs = [&](const char* name) -> std::optional<std::vector<std::pair<int, int>>> {
        if (!itemsJson.is_object() || !itemsJson.contains(name)) return std::nullopt;
        return json::PairsFrom<int, int>(itemsJson[name]);
    };
    auto comFd = pairs("comItemFdCount"), comTo = pairs("comItemToCount"), comSk = pairs("comItemSkCount"),
         comGt = pairs("comItemGtCount"), minFd = pairs("minItemFdCount"), minTo = pairs("minItemToCount");
    // The tray is already in supplies, so it is blanked before the general reader goes over the
    // items.
    if (itemsJson.is_object()) itemsJson["suppliesItemList"] = json::ojson::object();
    Items loadedItems;
    Wallet loadedWallet;
    if (itemsJson.is_object()) json::From(itemsJson, loadedItems);
    if (tree.contains("wallet") && tree["wallet"].is_object()) json::From(tree["wallet"], loadedWallet);
    auto record = std::make_shared<Inventory>();
    record->items.SetData(loadedItems);
    record->wallet.SetData(loadedWallet);
    auto ptr = [](auto& o) { return o ? &*o : nullptr; };
    // Comes last so that the tables built from the pairs replace those SetData copied. The
    // pointers lead into the optionals above, which must live until this call returns.
    record->SetObservableData(supplies, ptr(comFd), ptr(comTo), ptr(comSk), ptr(comGt), ptr(minFd),
                              ptr(minTo));
    return record;
}

std::shared_ptr<Inventory> Inventory::Load(int slotId) {
    return LocalStorage::LoadRecord(StorageType::Type::Inventory, slotId, &FromJson);
}

} // namespace save
