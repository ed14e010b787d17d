/*
 * Works out shop results from the values passed in and, for item draws, from the recipe tables in
 * GlobalState, without changing a wallet or inventory. The gold gamble turns table rows into
 * cumulative ranges, matches a roll to a pool and then draws an item from that pool; random boxes
 * draw a kind first and then an item of their level. Randomness comes in through the caller's
 * Draw, so a fixed draw gives a repeatable result. A drawn item of -1 means there is none, and
 * callers must test for it.
 */
#include "economy/shop/ShopRules.h"

#include "data/GlobalState.h"

#include <cmath>

namespace economy::shop {

using data::GlobalState;

// Rates of 50, 30 and 20 become ranges of 50, 80 and 100.
std::vector<GoldItemRate> GoldItemRates(const std::vector<data::StoreGoldData>& rows) {
    std::vector<GoldItemRate> rates;
    for (const auto& row : rows) {
        float before = rates.empty() ? 0.0f : rates.back().range;
        rates.push_back({row.ShopItemType, row.Rate + before});
    }
    return rates;
}

// The first match wins, so the ranges must stay in cumulative order. With 50, 80 and 100, a roll
// of 50 takes the first pool and 51 the second.
data::ShopItemTypeEnumData PoolOfRoll(const std::vector<GoldItemRate>& rates, int roll) {
    for (const auto& rate : rates)
        if (rate.range >= static_cast<float>(roll)) return rate.type;
    return data::ShopItemTypeEnumData::UnitFood;
}

// Landing exactly on the maximum is allowed: with a maximum of 1000 and 100 per exchange, 900 gold
// passes and 901 is refused.
int CheckRubyToGold(std::int64_t gold, std::int64_t goldPerExchange, std::int64_t goldMax) {
    return gold + goldPerExchange > goldMax ? message::GoldAtMax : message::None;
}

// Too few coins is reported first when both checks fail. Filling the holding exactly is allowed,
// so 95 held plus 4 passes at a maximum of 99.
int CheckAdCoinBuy(int adCoins, int price, int held, int qty, int itemMax) {
    if (adCoins < price) return message::ShortAdCoin;
    if (held + qty > itemMax) return message::ItemAtMax;
    return message::None;
}

bool IsBoughtOut(data::ShopTypeEnumData type, int medalsBought, int medalCap, bool infiniteBarOwned) {
    if (type == data::ShopTypeEnumData::Medal) return medalCap <= medalsBought;
    if (type == data::ShopTypeEnumData::InfinityBar) return infiniteBarOwned;
    return false;
}

std::string GetZeroSingleNumber(float cnt) {
    return cnt < 10 ? "0" : "";
}

// The fraction is dropped, not rounded: 9.7 gives "09".
std::string ZeroPadded(float cnt) {
    return GetZeroSingleNumber(cnt) + std::to_string(static_cast<long long>(cnt));
}

std::string PercentLabel(int percent) {
    return std::to_string(percent) + (percent < 10 ? " " : "");
}

float ContentHeight(float cellHeight, int itemCnt) {
    if (itemCnt <= 0) return 0;
    // An odd item still needs a row of its own: 5 items at a cell height of 100 take 3 rows, or
    // 300.
    return cellHeight * std::ceil(static_cast<float>(itemCnt) * 0.5f);
}

namespace {

template <class Row> int ItemOfRecipe(const std::vector<Row>& rows, const Draw& draw) {
    // An empty list must be turned away here, because the draw below would have no number to
    // choose from.
    if (rows.empty()) return -1;
    const Row& recipe = rows[static_cast<size_t>(draw(0, static_cast<int>(rows.size())))];
    // A recipe names its item by key; a key that itemInfoDic does not hold also ends as -1.
    auto it = GlobalState::itemInfoDic.find(recipe.Key);
    return it == GlobalState::itemInfoDic.end() ? -1 : it->second.ID;
}

template <class Row>
int ItemOfLevel(const std::map<int, std::vector<Row>>& byLevel, int level, const Draw& draw) {
    auto it = byLevel.find(level);
    return it == byLevel.end() ? -1 : ItemOfRecipe(it->second, draw);
}

template <class Row> const std::vector<Row>& RowsOrNone(const data::Table<Row>& table) {
    // Static, so the reference returned for an absent table stays valid after the call.
    static const std::vector<Row> none;
    return table ? *table : none;
}

} // namespace

int GambleItem(data::ShopItemTypeEnumData pool, const Draw& draw) {
    using T = data::ShopItemTypeEnumData;
    switch (pool) {
    case T::UnitFood:
        return ItemOfRecipe(RowsOrNone(GlobalState::itemMinFdDatas), draw);
    case T::CommanderFood:
        return ItemOfRecipe(RowsOrNone(GlobalState::itemComFdDatas), draw);
    case T::UnitTool:
        return ItemOfRecipe(RowsOrNone(GlobalState::itemMinToDatas), draw);
    case T::CommanderTool:
        return ItemOfRecipe(RowsOrNone(GlobalState::itemComToDatas), draw);
    case T::CommanderSkill:
        return ItemOfRecipe(RowsOrNone(GlobalState::itemComSkDatas), draw);
    }
    return -1;
}

int BoxItem(data::ShopTypeEnumData type, int level, const Draw& draw) {
    if (type == data::ShopTypeEnumData::Minion) {
        // The kind is settled by an even draw of 0 or 1 before the level is looked up, so a level
        // lacking that kind gives -1 instead of trying the other.
        return draw(0, 2) == 0 ? ItemOfLevel(GlobalState::minFdDicByLv, level, draw)
                               : ItemOfLevel(GlobalState::minToDicByLv, level, draw);
    }
    if (type == data::ShopTypeEnumData::Commander) {
        // The draw gives 0, 1 or 2, a third each; 2 falls to the default.
        switch (draw(0, 3)) {
        case 0:
            return ItemOfLevel(GlobalState::comFdDicByLv, level, draw);
        case 1:
            return ItemOfLevel(GlobalState::comToDicByLv, level, draw);
        default:
            return ItemOfLevel(GlobalState::comSkDicByLv, level, draw);
        }
    }
    return -1;
}

} // namespace economy::shop
