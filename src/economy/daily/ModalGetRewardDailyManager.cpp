/*
 * Fills the bonus popup with an item's sprite and count, and keeps the opener's callback until the
 * player takes the bonus. The popup pays nothing itself: the callback does the work and its result
 * decides whether the popup closes.
 */
#include "economy/daily/ModalGetRewardDailyManager.h"

#include "data/GlobalState.h"
#include "economy/shop/ShopText.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace economy::daily {

using data::GlobalState;
namespace text = shop::text;

void ModalGetRewardDailyManager::OnOpen(int itemID, int cnt, std::function<bool()> callback) {
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemID, "ItemItemInfo");
    if (imgItem) imgItem->SetSprite(text::ItemSprite(item.FileName));
    text::Write(txtItemCnt, fmt::format("{}", cnt));
    object().SetActive(true);
    if (callback) itemGetFunc = std::move(callback);
}

void ModalGetRewardDailyManager::OnGetItem() {
    // A false result leaves the popup open and plays no sound, so the player can try again. With
    // no callback set the popup simply closes.
    if (itemGetFunc && !itemGetFunc()) return;
    shell::AudioManager::Play(data::SFXKeyEnumData::Ruby);
    object().SetActive(false);
}

void ModalGetRewardDailyManager::OnClose() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    object().SetActive(false);
}

} // namespace economy::daily
