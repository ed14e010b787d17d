/*
 * Shows which stages drop an item and runs the ways to get it without playing them. OnOpenModal
 * leaves the id and the purchase callback in static fields; a new dialog collects them in Start,
 * an existing one is handed them directly. OpenModal then turns the item's stage list into rows. A
 * ruby purchase goes through ModalItemBuyManager, an ad coin purchase is settled here, and both
 * end in OnCloseModal(true), which runs the callback before OnDisable drops it.
 */
#include "inventory/modals/ModalItemLv1PlaceInfoManager.h"

#include "engine/scene/StaticInstance.h"
#include "inventory/ItemText.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "engine/scene/Object.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/modals/ItemPlaceDataRowManager.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"

#include <fmt/format.h>

namespace inventory {

using data::GlobalState;

namespace {
void Toast(int id) {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(id);
}
} // namespace

void ModalItemLv1PlaceInfoManager::OnOpenModal(int id, engine::Object* background, bool bySkill,
                                               std::function<void()> onBuy) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::ItemLv1PlaceInfo, isAlreadyAdded);
    // Returning before any shared field is written keeps the background visible when no dialog
    // could be made.
    if (!dialog) return;
    // These are written after InitModal has returned, so a new dialog's Start must run later than
    // that to see them.
    itemId = id;
    callBySkillModal = bySkill;
    sharedBuyAction = std::move(onBuy);
    if (background) {
        bg = background;
        background->SetActive(false);
    }
    if (isAlreadyAdded)
        if (auto* m = dialog->Get<ModalItemLv1PlaceInfoManager>()) {
            m->buyAction = std::move(sharedBuyAction);
            // A moved-from std::function has an unspecified value, so it is emptied by hand to
            // keep the callback from reaching a later opening.
            sharedBuyAction = nullptr;
            m->OpenModal(id);
        }
}

void ModalItemLv1PlaceInfoManager::Awake() {
    // The first live dialog takes the shared instance; a template never does, as it is only a
    // pattern for copies.
    if (!instance && !object().IsTemplate()) instance = this;
}

void ModalItemLv1PlaceInfoManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ModalItemLv1PlaceInfoManager::Start() {
    buyAction = std::move(sharedBuyAction);
    sharedBuyAction = nullptr;
    OpenModal(itemId);
}

// Ends one opening. Whatever still needs bg or buyAction has to use it before the object is
// deactivated.
void ModalItemLv1PlaceInfoManager::OnDisable() {
    for (auto& row : dataRows)
        if (row) row->object().SetActive(false);
    bg = nullptr;
    buyAction = nullptr;
    sharedBuyAction = nullptr;
    if (economy::GoogleMobileAdsManager::instance) economy::GoogleMobileAdsManager::instance->ResetAdStatus();
}

void ModalItemLv1PlaceInfoManager::OpenModal(int id) {
    if (id < 0 || !data::HasRows(GlobalState::itemItemInfoDatas)) return;
    if (economy::GoogleMobileAdsManager::instance && adBlockerMgr)
        economy::GoogleMobileAdsManager::instance->SetBlockerAction(adBlockerMgr.Get());
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    if (imgItem) imgItem->SetSprite("item/" + item.FileName);
    {
        if (txtItemName) txtItemName->SetText(text::Item(item.NameID));
        if (guideMsg) guideMsg->SetText(text::Guide(guideMsgId));
        if (rubyBuyBtn) rubyBuyBtn->SetText(fmt::format("{}  {}", text::Gui(130), item.Ruby));
        if (adBuyBtn) adBuyBtn->SetText(text::Gui(131));
    }
    std::vector<int> missing;
    // The lookup uses the stage number as a position in the stage table and answers nullopt
    // outside it, so a bad number in the item's list is not used to index the table.
    auto sources = OrderSources(
        id, item.RewardStageIDs,
        [](int stage) -> std::optional<std::vector<std::string>> {
            if (!GlobalState::stageStageDatas || stage < 0 ||
                stage >= static_cast<int>(GlobalState::stageStageDatas->size()))
                return std::nullopt;
            return (*GlobalState::stageStageDatas)[static_cast<size_t>(stage)].RewardItems;
        },
        &missing);
    // The messages report a disagreement between two tables: the item names a stage whose own
    // reward list lacks the item. It is only logged, and the dialog still opens.
    for (int stage : missing) {
        common::VexilUtil::DebugLogError("------------------------------------------");
        common::VexilUtil::DebugLogError(fmt::format(
            "KV-Item[Info]에 아이템ID : {0}의 RewardItems에 입력 된 {1} 중", id, item.RewardStageIDs));
        common::VexilUtil::DebugLogError(
            fmt::format("KV-Stage 스테이지 ID : {0}의 RewardItems에 누락되어있습니다. ", stage));
        common::VexilUtil::DebugLogError("------------------------------------------");
    }
    // A map is ordered by stage id, not by chance, which is why the rows below are filled from
    // sources instead.
    sortDic.clear();
    for (auto& s : sources)
        sortDic[s.stageId] = s.percent;
    // The layout fixes the number of rows. With 5 rows and 2 sources, rows 0 and 1 are filled and
    // 2 to 4 hidden; with 7 sources the last two are not shown.
    for (size_t i = 0; i < dataRows.size(); ++i) {
        if (!dataRows[i]) continue;
        ItemPlaceDataRowManager& row = *dataRows[i];
        if (i >= sources.size()) {
            row.object().SetActive(false);
            continue;
        }
        const auto& stage = data::RowAt(GlobalState::stageStageDatas, sources[i].stageId, "StageStage");
        row.object().SetActive(true);
        row.itemID = id;
        // Without a save the stage counts as not cleared.
        row.SetIsCleared(GlobalState::savedSlot &&
                         GlobalState::savedSlot->Stage()->GetIsStageCleared(stage.ID));
        row.SetStage(stage.Chapter, stage.StageNum);
        row.stageId = stage.ID;
        row.SetDifficulty(stage.Difficulty);
        row.SetPercent(sources[i].percent);
    }
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemLv1PlaceInfoManager::OnBuyItemByRuby() {
    // The purchase dialog calls back later, so the capture is a Ref that can be tested, not a bare
    // this.
    engine::Ref<ModalItemLv1PlaceInfoManager> self = this;
    ModalItemBuyManager::Callbacks callbacks;
    callbacks.buy = [self] {
        if (self) self->SetCanModalClose(true);
    };
    ModalItemBuyManager::OnOpenModal(itemId, CurrentTab::None, -1, std::move(callbacks));
}

void ModalItemLv1PlaceInfoManager::OnBuyItemByAD() {
    if (!GlobalState::savedSlot) return;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // A negative result allows the purchase; any other value is the id of the message to show.
    // This must come before the changes below, since taking a coin off has no lower limit of its
    // own.
    const int refusal =
        AdBuyRefusal(wallet.AdCnt(), save::Inventory::GetItemQty(itemId), save::currency::ItemHoldingMax());
    if (refusal >= 0) {
        Toast(refusal);
        return;
    }
    common::VexilUtil::DebugLog(fmt::format("[OnGetRewardItem] -- itemId: {0} ({1}) 개 획득", itemId, 1));
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    save::Inventory::SetItemQty(item.Type, itemId, 1, false);
    shell::AudioManager::Play(data::SFXKeyEnumData::AttendanceRewardItemGet);
    wallet.SetAdCnt(wallet.AdCnt() - 1);
    // The bar shows the coin just spent.
    if (save::WalletManager::instance) save::WalletManager::instance->SetADCoinCnt(wallet.AdCnt());
    OnCloseModal(true);
}

void ModalItemLv1PlaceInfoManager::OnTryWatchAd() {
    if (!GlobalState::savedSlot) return;
    // The limit comes from the currency table, with 999 if the row is absent. At 999 a holder of
    // 999 is refused and one of 998 may go on. No coin is added here; the advert is only
    // requested.
    int max = 999;
    if (const auto* adCoins = data::RowOrNull(GlobalState::storeCurrencyDatas, 2))
        max = adCoins->MaxMoney.ToInt32();
    if (GlobalState::savedSlot->Inventory()->wallet.AdCnt() >= max) {
        Toast(30);
        return;
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (economy::GoogleMobileAdsManager::instance)
        economy::GoogleMobileAdsManager::instance->OnAdLoad(
            economy::GoogleMobileAdsManager::ADRequest::Lv1ItemGet);
}

void ModalItemLv1PlaceInfoManager::OnCloseModal(bool isBought) {
    if (callBySkillModal) {
        if (upgrades::ModalCommSkillUpgradeManager::instance &&
            upgrades::ModalCommSkillUpgradeManager::instance->object().ActiveInHierarchy())
            upgrades::ModalCommSkillUpgradeManager::instance->SetItemInfo();
    } else if (bg) {
        bg->SetActive(true);
    }
    if (isBought) {
        // Moved out and emptied first, so the callback runs at most once even if it leads back
        // here. It must run before SetActive(false), because OnDisable clears buyAction.
        auto action = std::move(buyAction);
        buyAction = nullptr;
        if (action) action();
        Toast(57);
    }
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
