#pragma once
/// ForgeRules: the skill forge's chances without a scene. A forge with N chance labels serves
/// skills of levels 1 to N + 1; label i is the chance of the attempt made at level i + 1, and each
/// gift placed moves the attempt one label down.

namespace upgrades {

/// The label lit at level `lv` before any gift.
int ForgeHighlightForLevel(int lv, int labelCount);

/// Whether an attempt succeeds: an attempt at level 1 always does, others when the roll (0..99)
/// is below the lit label's chance.
bool ForgeSucceeds(int roll, int chance, int lv);

/// The short message refusing one more gift, or -1.
int ForgeGiftInRefusal(int paidGiftCnt, int shownGiftCnt, int highlight, int lv, int labelCount,
                       bool isTrain);

/// The short message refusing to take a gift back, or -1.
int ForgeGiftOutRefusal(int paidGiftCnt, int highlight);

/// The guide message of a failure's article from a draw of 0..5.
int ForgeFailArticle(bool isTrain, int draw);

} // namespace upgrades
