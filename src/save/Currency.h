#pragma once
/// The caps of the three currencies, the supply boxes and the items one may hold, read from the
/// design tables.

#include <cstdint>

namespace save::currency {

int RubyMax();
std::int64_t GoldMax();
int AdCoinMax();
int SupplyBoxMax();
/// The most of any one item a player may hold.
int ItemHoldingMax();

} // namespace save::currency
