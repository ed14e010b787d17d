#pragma once
/// The supply box rules that need no scene: what one box draws, which figure the gauge and the
/// standby show, and how the supplies grid counts, scrolls and sells what would overflow.

#include "inventory/supplies/FreemanAnimState.h"

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace inventory {

/// The recipe family a box draws from.
enum class DrawFamily { UnitFood, UnitTool, CommanderFood, CommanderTool, CommanderSkill };

/// Level of a level roll 0..99: half level 1, three tenths level 2, the rest level 3.
int DrawLevelFor(int roll);
/// Family of a kind roll 0..99: 35 % unit food, 35 % unit tools, 10 % each commander family.
DrawFamily DrawFamilyFor(int roll);

struct DrawResult {
    int itemId = -1;
    std::string error; // set when the drawn family has no item at the drawn level
};
/// One box: the kind roll, the level roll and the pick, in that order, from `rng`. Reads the
/// recipe indexes by level and the item index; changes nothing.
DrawResult DrawSupplyItem(std::mt19937& rng);

/// The opening figure for a gauge fill, or none when the gauge is empty (the standby shows).
std::optional<FreemanAnimState> OpenStepFor(float fill);
/// The figure while idle: no boxes, else with or without an infinite bar, "Ready" right after a box.
FreemanAnimState StandbyFor(int boxes, bool hasInfiniteBar, bool afterUnbox);

/// The supplies counter: the count with a leading zero below ten, a space, the grid size.
std::string SuppliesCounterText(int count, int total);
/// Vertical scroll (1 top, 0 bottom) that shows the newest of `count` items in a grid `columns`
/// wide (six on a wide window; fewer where the window is narrow).
float SuppliesScrollFor(int count, int total, int columns = 6);

/// One item of a put-away: how many to store and how many overflow the holding maximum.
struct PutAwayLine {
    int itemId = 0;
    int store = 0;
    int overflow = 0;
};
/// Counts the supplies by item, first appearance first, and splits each into what is stored and
/// what overflows. `held(id)` is the count held now or none when the item is not held at all,
/// which never overflows; `counted(id)` says whether the item takes part in the test at all.
template <class Held, class Counted>
std::vector<PutAwayLine> PlanPutAway(const std::vector<int>& supplies, int max, Held held, Counted counted) {
    std::vector<PutAwayLine> lines;
    for (int id : supplies) {
        auto it = lines.begin();
        while (it != lines.end() && it->itemId != id)
            ++it;
        if (it == lines.end())
            lines.push_back({id, 1, 0});
        else
            ++it->store;
    }
    for (auto& line : lines) {
        if (!counted(line.itemId)) continue;
        std::optional<int> h = held(line.itemId);
        if (!h || *h + line.store <= max) continue;
        line.overflow = *h + line.store - max;
        line.store = max - *h;
    }
    return lines;
}

} // namespace inventory
