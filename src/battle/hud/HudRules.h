#pragma once
/// The battle HUD's rules that need no scene: the clock and counter texts, the position marker,
/// the reward roll and the digits of a floating number.

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace battle {

/// "<color=#RRGGBB>m:ss</color>", in the warning colour from eight minutes on, written over `out`
/// (the clock's label keeps its string from second to second).
void ClockText(float seconds, const std::string& normalColor, const std::string& warningColor,
               std::string& out);

/// Two digits at least: 5 shows as 05.
std::string PeopleCountText(int count);

/// The marker's local x for the commander at world x between the background's bounds.
float MarkerLocalX(float commanderX, float bgBoundLeft, float bgBoundRight, float halfWidth);

/// The reward entry a draw 0..99 wins, given the cumulative ranges of the entries.
int RewardIndexForDraw(int draw, const std::vector<float>& cumulativeRanges);

/// How a floating number shows a change of hit points: up to three digit slots, left to right,
/// filled from the right, or the miss mark for 0. Changes beyond three digits show as 999.
struct DamageDigits {
    bool miss = false;
    bool negative = false;
    std::array<bool, 3> used{};
    std::array<int, 3> digit{};
    std::array<float, 3> x{};
};
DamageDigits LayOutDamage(int change, float gapDigit);

/// Moves floating numbers apart so that each can be read: `boxes` are their rects, oldest first.
/// Each in turn that overlaps an older one steps to the nearest spot beside one of them (above,
/// below or to a side, `gap` away) that touches none, so that none overlaps afterwards; the
/// oldest keeps its place. `moves` gets each box's move (its room is kept from call to call).
void SeparateNumbers(std::vector<engine::Rect>& boxes, float gap, std::vector<engine::Vec2>& moves);
/// The same for the newest box alone, when the older ones already stand apart: what it moves by.
engine::Vec2 SeparateNewest(std::vector<engine::Rect>& boxes, float gap);

/// How much of the smaller of two rects the other covers, 0 to 1.
float OverlapShare(const engine::Rect& a, const engine::Rect& b);

} // namespace battle
