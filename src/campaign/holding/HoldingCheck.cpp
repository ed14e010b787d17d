/*
 * Turns held counts and sale records into plain values and flags that the dialogs then apply to
 * their labels.
 */
#include "campaign/holding/HoldingCheck.h"

namespace campaign {

ResultRow BuildResultRow(ItemQtyNow held, const std::vector<ItemSaleInfo>& sales, int warn) {
    ResultRow row{std::move(held), 0, false, false};
    for (const auto& sale : sales) {
        if (sale.itemID != row.item.itemID) continue;
        row.sold = true;
        row.saleGold += sale.saleGold;
        row.item.itemName = sale.itemName;
        row.item.sprite = sale.sprite;
        row.item.qty = sale.qty;
    }
    // Compared after the loop because a matching sale replaces qty; the alert must judge the count
    // that is shown.
    row.alert = row.item.qty >= warn;
    return row;
}

BoxLine BuildBoxLine(int boxesHeld, bool lost, int warn, int boxMax) {
    BoxLine line;
    line.alert = boxesHeld >= warn;
    if (lost) {
        // Boxes that did not fit are gone whatever the count reads now; say so.
        line.countShown = line.arrowShown = line.lostShown = true;
        return line;
    }
    // With warn 95 and boxMax 99, holding 97 sets the alert but keeps the count hidden; 99 shows
    // it.
    line.countShown = line.alert && boxesHeld >= boxMax;
    return line;
}

} // namespace campaign
