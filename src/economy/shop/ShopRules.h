#pragma once
/// ShopRules: the shop's decisions that need no screen: which pool the gold gamble rolls into,
/// whether an exchange or an ad-coin purchase may go ahead, and the shop's number labels.
/// The screens pay and deliver; these only decide.

#include "data/Enums.h"
#include "data/Rows.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace economy::shop {

/// One pool of the gamble: its kind and the cumulative percent up to and including it.
struct GoldItemRate {
    data::ShopItemTypeEnumData type = data::ShopItemTypeEnumData::UnitFood;
    float range = 0;
};

/// The pools in table order, each range adding its rate to the one before.
std::vector<GoldItemRate> GoldItemRates(const std::vector<data::StoreGoldData>& rows);

/// The pool a roll of 0..100 lands in: the first whose range reaches the roll; unit food when
/// none does (rates summing below 100).
data::ShopItemTypeEnumData PoolOfRoll(const std::vector<GoldItemRate>& rates, int roll);

/// Timed-message ids the shop answers with.
namespace message {
constexpr int None = -1;
constexpr int ShortGold = 0;
constexpr int ShortRuby = 1;
constexpr int GoldAtMax = 15;
constexpr int RubyAtMax = 16;
constexpr int ItemAtMax = 17;
constexpr int MedalAtCap = 18;
constexpr int InfiniteBarOwned = 29;
constexpr int AdCoinAtMax = 30;
constexpr int ShortAdCoin = 32;
} // namespace message

/// The gold gamble's price.
constexpr int kGamblePrice = 1000;

/// Whether the ruby-to-gold exchange may be offered: refused before any payment when the gold it
/// gives would pass the gold maximum (the rubies would be spent for gold the wallet cannot hold).
int CheckRubyToGold(std::int64_t gold, std::int64_t goldPerExchange, std::int64_t goldMax);

/// Whether an ad-coin item may be bought: the charge is the row's `Price`, and the item must fit
/// under the holding maximum.
int CheckAdCoinBuy(int adCoins, int price, int held, int qty, int itemMax);

/// Whether a one-time or capped ruby row is bought out: a medal row at its lifetime cap, or the
/// infinite bar owned. Only the count already bought is compared, so a pack may pass the cap.
bool IsBoughtOut(data::ShopTypeEnumData type, int medalsBought, int medalCap, bool infiniteBarOwned);

/// "0" in front of counts below 10, else nothing.
std::string GetZeroSingleNumber(float cnt);
/// A zero-padded whole number: "05", "18".
std::string ZeroPadded(float cnt);
/// A percent followed by a blank when it has one digit, so labels line up.
std::string PercentLabel(int percent);
/// Height of a two-column list of boxes.
float ContentHeight(float cellHeight, int itemCnt);

/// A uniform whole number in [low, high) (the platform's draw, or a test's).
using Draw = std::function<int(int low, int high)>;

/// The gamble's item of a pool: any recipe of that kind, all levels together; its item id, or
/// -1 when the kind has no recipe.
int GambleItem(data::ShopItemTypeEnumData pool, const Draw& draw);

/// One item of a random box of `ShopType` 5 (ally food or tool) or 6 (commander food, tool or
/// skill) at the box's level; -1 for another type or a level without items of the drawn kind.
int BoxItem(data::ShopTypeEnumData type, int level, const Draw& draw);

} // namespace economy::shop
