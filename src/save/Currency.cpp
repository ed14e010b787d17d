/*
 * Looks up the holding limits in the design tables on each call and caches nothing, so the tables
 * in GlobalState must be filled first. Three limits sit in fixed rows of the store currency table,
 * two in the item defaults.
 */
#include "save/Currency.h"

#include "data/GlobalState.h"

namespace save::currency {

using data::GlobalState;

int RubyMax() {
    return data::RowAt(GlobalState::storeCurrencyDatas, 0, "StoreCurrency").MaxMoney.ToInt32();
}
std::int64_t GoldMax() {
    return data::RowAt(GlobalState::storeCurrencyDatas, 1, "StoreCurrency").MaxMoney.ToInt64ViaDouble();
}
int AdCoinMax() {
    return data::RowAt(GlobalState::storeCurrencyDatas, 2, "StoreCurrency").MaxMoney.ToInt32();
}
namespace {
// The enum's number is the row index, so the enum must follow the table's row order.
int ItemDefault(data::ItemDefaultKeyEnumData key) {
    return static_cast<int>(
        data::RowAt(GlobalState::itemDefaultValue, static_cast<int>(key), "ItemDefaultValue").Value);
}
} // namespace

int SupplyBoxMax() {
    return ItemDefault(data::ItemDefaultKeyEnumData::SupplyBoxSlotMax);
}
int ItemHoldingMax() {
    return ItemDefault(data::ItemDefaultKeyEnumData::MaxHoldingQty);
}

} // namespace save::currency
