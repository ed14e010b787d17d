#pragma once
/// The caps of the three currencies and the supply boxes, read from the design tables.

#include <cstdint>

namespace save::currency {

int RubyMax();
std::int64_t GoldMax();
int AdCoinMax();
int SupplyBoxMax();

} // namespace save::currency
