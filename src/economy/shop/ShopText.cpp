/*
 * Turns text ids and picture names into what the shop's screens display. Store and daily mission
 * texts are read from the localization instance, while the other texts are passed on to the
 * upgrades text functions.
 */
#include "economy/shop/ShopText.h"

#include "common/LocalizationUtil.h"
#include "economy/shop/ShopManager.h"
#include "engine/render/Atlas.h"
#include "shell/ScreenToast.h"
#include "upgrades/UpgradeText.h"

namespace economy::shop::text {

std::string Store(int id) {
    // Without a localization instance the text is empty, so a screen may ask before one exists.
    return common::LocalizationUtil::instance ? common::LocalizationUtil::instance->GetStoreText(id) : "";
}
std::string Label(int id) {
    return upgrades::text::Label(id);
}
std::string Desc(int id) {
    return upgrades::text::Desc(id);
}
std::string BuyLabel() {
    // A fixed text id stands in when there is no ShopManager, so the label is still looked up.
    return Gui(ShopManager::instance ? ShopManager::instance->localization.gui.buyTxtId : 2);
}
std::string Gui(int id) {
    return upgrades::text::Gui(id);
}
std::string Guide(int id) {
    return upgrades::text::Guide(id);
}
std::string DailyMission(int id) {
    return common::LocalizationUtil::instance ? common::LocalizationUtil::instance->GetDailyMissonText(id)
                                              : "";
}
void ShortMessage(int id) {
    shell::ShowToast(id);
}

std::string ShopSprite(const std::string& fileName) {
    // A shop picture wins over an item picture of the same name.
    if (engine::render::FindSprite("shop/" + fileName)) return "shop/" + fileName;
    return ItemSprite(fileName);
}
std::string ItemSprite(const std::string& fileName) {
    if (engine::render::FindSprite("item/" + fileName)) return "item/" + fileName;
    // The crate is returned without a lookup of its own.
    return "ui/crate";
}

} // namespace economy::shop::text
