#pragma once
/// The item dialogs' rules that need no scene: which dialog an item opens, when a mix or a
/// purchase is refused, how the sources of a level-1 item are ordered, what a sale pays, and the
/// small texts the slots and panels write.

#include "data/Enums.h"
#include "shell/modals/Modal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace inventory {

/// What touching an item opens: its level-1 sources, a mixing dialog of a kind, or nothing.
struct ItemOpening {
    enum class What { Nothing, Lv1Sources, Mix } what = What::Nothing;
    shell::Modal kind = shell::Modal::ItemMix3Slot;
};
/// Level "1" opens the sources; unit food and tools pick 3, 5 or 7 slots by level (2; 3-4; 5-6),
/// every other kind the 3-slot dialog; a unit item of another level opens nothing.
ItemOpening OpeningFor(data::TypeEnumData type, const std::string& level);

/// The nested dialog template an ingredient opens from a dialog with `parentSlots` ingredients:
/// 0 two slots, 1 four, 2 six, 3 the other four-slot layout; -1 for none.
int NestedTemplateFor(data::TypeEnumData type, const std::string& level, int parentSlots);

/// The short message that refuses a mix (12: at the holding maximum or short of an ingredient;
/// 0: short of gold), or -1 when the mix goes ahead.
int MixRefusal(int held, int max, const std::vector<bool>& enough, long long gold, int price);
/// The short message that refuses the one-ad-coin purchase (32: no coin; 6: at the maximum), or -1.
int AdBuyRefusal(int adCoins, int held, int max);

/// A stage that drops an item and the percent it drops at.
struct ItemSource {
    int stageId = 0;
    int percent = 0;
};
/// The stages of an item's `RewardStageIDs`, each with the first percent its rewards give the
/// item, highest percent first (equal percents by stage id). Stages whose rewards miss the item
/// are left out and reported through `missing`. `rewardsOf` gives a stage's reward entries ("item/percent").
std::vector<ItemSource>
OrderSources(int itemId, const std::string& rewardStageIds,
             const std::function<std::optional<std::vector<std::string>>(int)>& rewardsOf,
             std::vector<int>* missing = nullptr);

/// A recipe count in its colour: 0 grey, 1 enough (green), 2 short (rust), other values plain.
std::string MixCountText(int count, int colour);
/// One recipe line of the info panel: empty for an empty slot, "name x count", dimmed when short.
std::string RecipeLine(const std::string& name, int count, bool enough);

/// Grid rows of `count` cells in `columns` (integer division; no columns, no rows).
int GridRows(int count, int columns);
/// Content height of a grid of square cells: one spare row below the last.
float GridContentHeight(float cellWidth, float spacing, int rows);

/// The sell dialog's quantity label ("3/ 7").
std::string SellQtyText(int value, int total);

/// The category marks of the item info dialog.
struct ItemCategories {
    bool allyMinion = false, commander = false, food = false, tool = false, weapon = false;
};
ItemCategories CategoriesFor(data::TypeEnumData type);

} // namespace inventory
