#pragma once
/// HoldingCheck: what the two holding-check dialogs show, worked out without a scene. Before a
/// battle: which held counts are at the warning count. After one: each reward row's count and the
/// gold its surplus sold for, and how the supply-box line reads.

#include <optional>
#include <string>
#include <vector>

namespace campaign {

/// A reward item as held now.
struct ItemQtyNow {
    std::string itemName;
    std::string sprite;
    int itemID = -1;
    int qty = 0;
};

/// A reward item that met the holding cap when it was added; saleGold -1 when nothing was sold.
struct ItemSaleInfo {
    std::string itemName;
    std::string sprite;
    int itemID = -1;
    int qty = 0;
    int saleGold = -1;
};

struct ResultRow {
    ItemQtyNow item;
    int saleGold = 0;
    bool sold = false; // the gold badge shows
    bool alert = false;
};

/// One row per reward item: starting from what is held, the sale records of the item add their
/// gold, and the last record's name, icon and count stand.
ResultRow BuildResultRow(ItemQtyNow held, const std::vector<ItemSaleInfo>& sales, int warn);

struct BoxLine {
    bool countShown = false;
    bool arrowShown = false;
    bool lostShown = false;
    bool alert = false;
};
/// Lost boxes are always told, with the count and the arrow, whatever is held now.
BoxLine BuildBoxLine(int boxesHeld, bool lost, int warn, int boxMax);

} // namespace campaign
