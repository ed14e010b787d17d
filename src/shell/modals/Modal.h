#pragma once
/// The kinds of dialog the modal registry knows. The number is the registry's key and is stored
/// in scenes, so the order is fixed.

#include "data/EnumInfo.h"

namespace data {

// clang-format off
#define KV_ENUM_Modal(X) \
    X(AllyMinionActivated, 0, "") \
    X(BuyCreditKnight, 1, "") \
    X(BuyInfiniteBar, 2, "") \
    X(BuyMedal, 3, "") \
    X(CommAttackUpgrade, 4, "") \
    X(CommTrainUpgrade, 5, "") \
    X(Confirm, 6, "") \
    X(InventoryHelp, 7, "") \
    X(ItemBuy, 8, "") \
    X(ItemInfo, 9, "") \
    X(ItemLv1PlaceInfo, 10, "") \
    X(ItemOrganize, 11, "") \
    X(ItemSell, 12, "") \
    X(ItemMix3Slot, 13, "") \
    X(ItemMix5Slot, 14, "") \
    X(ItemMix7Slot, 15, "") \
    X(ResetTactics, 16, "") \
    X(RubyUseConfirm, 17, "") \
    X(SkillInfo, 18, "") \
    X(AllMinionInfo, 19, "") \
    X(ShortMessage, 20, "") \
    X(ShopRuby, 21, "") \
    X(QuitGame, 22, "")
// clang-format on
KV_ENUM(Modal, KV_ENUM_Modal)

} // namespace data

namespace shell {
using data::Modal;
} // namespace shell
