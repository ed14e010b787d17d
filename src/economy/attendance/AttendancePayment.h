#pragma once
/// AttendancePayment: pays today's attendance reward into a chosen save slot. The slot being
/// played takes it through its own records; another slot's inventory is read from its file,
/// changed there and written back, without touching the playing slot's wallet, its currency bar
/// or its daily missions. Rubies belong to the account and go to the shared record either way.

#include "data/Rows.h"

#include <vector>

namespace economy::attendance {

/// The outcome: -1 when paid, a timed-message id (15, 16, 17, 30) when refused by a cap, or
/// kUnreadable when the other slot's inventory could not be read (nothing is paid).
constexpr int kPaid = -1;
constexpr int kUnreadable = -2;

/// Pays `row` (its `Qty` of each item in `drawnItems` for the random kinds) into slot `slotId`.
/// The caller marks the day taken when this reports `kPaid`.
int PayReward(int slotId, const data::RewardsAttendanceData& row, const std::vector<int>& drawnItems);

} // namespace economy::attendance
