#pragma once
/// MissionRewardPayment: pays one daily mission's reward into the playing slot and marks the
/// mission claimed. Currencies go through the wallet and the account's rubies; an item is added
/// and the inventory written before the claim is recorded, so a quit in between never leaves a
/// claimed mission without its item.

#include "data/Rows.h"
#include "save/RewardDaily.h"

namespace economy::daily {

/// -1 when paid; else the timed message that refused it (31 no mission, 30, 15, 16 caps, 17
/// holding limit), with nothing paid and the mission left claimable.
int PayMissionReward(save::RewardDaily::MissionStatus* status, const data::RewardsDailyData& row);

} // namespace economy::daily
