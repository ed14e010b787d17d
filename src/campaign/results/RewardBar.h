#pragma once
/// RewardBar: the items collected during a battle as the result screens see them: the HUD's
/// reward bar when the battle has one, else the screens' own list (a battle without its HUD
/// still ends with what the empty-handed notice drew).

#include <vector>

namespace campaign {

class RewardBar {
public:
    /// Item ids in bar order, -1 for an empty slot.
    static std::vector<int> Ids();
    static void Put(int slot, int itemId);
    /// Draws one item by the stage's chances (-1 when the stage has none).
    static int Draw(int stageId);
    static void Clear();

private:
    static inline std::vector<int> fallback;
};

} // namespace campaign
