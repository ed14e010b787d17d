/*
 * Pure functions that decide which chance applies, whether an attempt succeeds and which message
 * number is shown.
 */
#include "upgrades/commander/ForgeRules.h"

namespace upgrades {

int ForgeHighlightForLevel(int lv, int labelCount) {
    // Above the last label there is no further one to light, so it stays lit: with 5 labels,
    // levels 5 and 6 both give index 4.
    return (lv == labelCount + 1 ? labelCount : lv) - 1;
}

bool ForgeSucceeds(int roll, int chance, int lv) {
    return lv < 2 || roll < chance;
}

int ForgeGiftInRefusal(int paidGiftCnt, int shownGiftCnt, int highlight, int lv, int labelCount,
                       bool isTrain) {
    if (paidGiftCnt + 1 > labelCount - 1) return 21;
    if (shownGiftCnt < 1) return isTrain ? 14 : 13;
    if (highlight == 0) return 26;
    if (lv == labelCount + 1) return 8;
    return -1;
}

int ForgeGiftOutRefusal(int paidGiftCnt, int highlight) {
    if (paidGiftCnt < 1) return 22;
    if (highlight == 20) return 8;
    return -1;
}

int ForgeFailArticle(bool isTrain, int draw) {
    return isTrain ? 7 + draw : draw;
}

} // namespace upgrades
