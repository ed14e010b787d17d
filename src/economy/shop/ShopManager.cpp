/*
 * Runs the shop board: it fills the item lists, switches tabs, and handles the gold machine, the
 * ruby exchange and the ad-coin button. Init prepares the limits, the page and list maps, the
 * default values and the gamble rates, and the later handlers rely on them. A list box's id, its
 * child position and its row index are one and the same number, which ties SetItemList, BoxAt and
 * the purchase dialogs together. Payments change the saved wallet first and then pass the new
 * figure to WalletManager if there is one.
 */
#include "economy/shop/ShopManager.h"

#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/shop/ShopItemManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/core/Random.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace economy::shop {

using data::GlobalState;

// Holds the flag by reference across the wait, so the flag must outlive the routine. Callers pass
// a member of the component that starts it.
engine::Routine CoReenable(bool& flag, float seconds) {
    co_await engine::Seconds(seconds);
    flag = true;
}

namespace {

constexpr int kGambleSoldNotice = 21;

// A table that is not loaded reads as an empty list, so loops over it simply do nothing. The empty
// list is static because a reference to it is returned.
template <class Row> const std::vector<Row>& Rows(const data::Table<Row>& table) {
    static const std::vector<Row> none;
    return table ? *table : none;
}

// StoreRowNaming compares these with text that has been stripped of blanks and put in capitals, so
// they must be written the same way.
const char* TabName(ShopManager::TabType type) {
    switch (type) {
    case ShopManager::TabType::ADCoin:
        return "ADCOIN";
    case ShopManager::TabType::Ruby:
        return "RUBY";
    case ShopManager::TabType::Gold:
        return "GOLD";
    }
    return "";
}

// The store row that names a tab: its English text, blanks removed, in capitals.
int StoreRowNaming(ShopManager::TabType type) {
    // An English text "Ad Coin" becomes "ADCOIN" and so names the ad-coin tab. The first matching
    // row wins, and -1 means that none matched. The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    for (const auto& row : Rows(GlobalState::localizationStoreDatas)) {
        std::string key;
        for (char c : row.EN)
            if (c != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!key.empty() && key == TabName(type)) return row.ID;
    }
    return -1;
}

// Init and SelectTab walk this list to show and hide pages; a tab missing from it would never have
// its page hidden by another.
constexpr ShopManager::TabType kTabs[] = {ShopManager::TabType::ADCoin, ShopManager::TabType::Ruby,
                                          ShopManager::TabType::Gold};

} // namespace

void ShopManager::Describe(engine::Type<ShopManager>& type) {
    type.Child("selectTab", &ShopManager::selectTab, "board/tabs");
    type.Child("pageADCoin", &ShopManager::pageADCoin, "board/ADCoin");
    type.Child("pageRuby", &ShopManager::pageRuby, "board/Ruby");
    type.Child("pageGold", &ShopManager::pageGold, "board/Gold");
    type.Child("contentADCoin", &ShopManager::contentADCoin, "board/ADCoin/list/Viewport/Content");
    type.Child("contentRuby", &ShopManager::contentRuby, "board/Ruby/list/Viewport/Content");
    // The two item templates are plain fields, not children at a path: SetItemList makes copies of
    // them.
    type.Field("shopADCoinItem", &ShopManager::shopADCoinItem);
    type.Field("shopRubyAllyItem", &ShopManager::shopRubyAllyItem);
    type.Child("goldMachine", &ShopManager::goldMachine, "board/Gold/machine");
    type.Child("blocker", &ShopManager::blocker, "board/ADCoin/adBox/btnAd/blocker");
    type.Child("rubyBalloonTxt", &ShopManager::rubyBalloonTxt, "balloon/Ruby");
    type.Child("adCoinBalloonTxt", &ShopManager::adCoinBalloonTxt, "balloon/ADCoin");
    type.Child("goldBalloonTxt", &ShopManager::goldBalloonTxt, "balloon/Gold");
    type.Child("adUnit1", &ShopManager::adUnit1, "board/ADCoin/adBox/steps/unit1");
    type.Child("adUnit2", &ShopManager::adUnit2, "board/ADCoin/adBox/steps/unit2");
    type.Child("adUnit3", &ShopManager::adUnit3, "board/ADCoin/adBox/steps/unit3");
    type.Child("adCoinInfoTxt", &ShopManager::adCoinInfoTxt, "board/ADCoin/adBox/info");
    type.Child("adCoinBtnTxt", &ShopManager::adCoinBtnTxt, "board/ADCoin/adBox/btnAd");
    type.Child("adCoinBtnInfoTxt", &ShopManager::adCoinBtnInfoTxt, "board/ADCoin/adBox/btnInfo");
    type.Child("itmeListTypeTxt", &ShopManager::itmeListTypeTxt, "board/Gold/rates/kinds");
    type.Child("rateListTxt", &ShopManager::rateListTxt, "board/Gold/rates/percents");
    type.Child("gambleMachineTxt", &ShopManager::gambleMachineTxt, "board/Gold/machine/plate/txt");
    type.Child("gambleBntTxt", &ShopManager::gambleBntTxt, "board/Gold/btnGamble");
    type.Child("gambleBntInfoTxt", &ShopManager::gambleBntInfoTxt, "board/Gold/gambleInfo");
    type.Child("rubyBntTxt", &ShopManager::rubyBntTxt, "board/Gold/btnExchange");
    type.Child("rubyBntInfoTxt", &ShopManager::rubyBntInfoTxt, "board/Gold/exchangeInfo");
    type.Field("goldImge", &ShopManager::goldImge);
    type.Child("prize", &ShopManager::prize, "board/Gold/machine/tray/prize");
    type.Child("prizeIcon", &ShopManager::prizeIcon, "board/Gold/machine/tray/prize/icon");
    type.Child("prizeTxt", &ShopManager::prizeTxt, "board/Gold/prizeName");
    // Binds the same node as prize above: one reference switches the object on, the other plays
    // its animation.
    type.Child("prizeAnim", &ShopManager::prizeAnim, "board/Gold/machine/tray/prize");
    type.Operation("SelectTab", &ShopManager::SelectTab);
    type.Operation("OnGoldRandomItemBuy", &ShopManager::OnGoldRandomItemBuy);
    type.Operation("OnRubyToGoldExchange", &ShopManager::OnRubyToGoldExchange);
    type.Operation("OnGetADCoin", &ShopManager::OnGetADCoin);
}

// The instance is claimed here and the lists are built in Start, so the boxes can already reach
// the shop when they start. The message ids are copied to the ad manager's statics, which work
// without an ad manager instance.
void ShopManager::Awake() {
    engine::ClaimInstance(instance, this);
    GoogleMobileAdsManager::cantConnectionNetworkTxtId = localization.timedMessage.cantConnectionNetworkTxtId;
    GoogleMobileAdsManager::shortADCoinCntTxtId = localization.timedMessage.shortADCoinCntTxtId;
}

void ShopManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ShopManager::Start() {
    Init();
}

// Closing the shop also clears the state of an ad request, if there is an ad manager.
void ShopManager::OnDisable() {
    if (GoogleMobileAdsManager::instance) GoogleMobileAdsManager::instance->ResetAdStatus();
}

// The order counts: the content map must exist before SetItemList fills it, and the rates must be
// read before the gold machine can draw.
void ShopManager::Init() {
    currentTab = TabType::ADCoin;
    // Takes the length of the clip with this name as the machine's waiting time; without such a
    // clip the earlier value stays.
    if (goldMachine)
        for (const auto& clip : goldMachine->Clips())
            if (clip.name == "gambleMachine") waitGoldMachine = clip.length;

    itemMaxCount = save::currency::ItemHoldingMax();
    // Rubies and ad coins round to a 32-bit count; only gold goes through a double to 64 bits.
    rubyMaxCount = save::currency::RubyMax();
    goldMaxCount = save::currency::GoldMax();
    adCoinMaxCount = save::currency::AdCoinMax();

    tabDic = {{TabType::ADCoin, pageADCoin}, {TabType::Ruby, pageRuby}, {TabType::Gold, pageGold}};
    contentDic = {{TabType::ADCoin, contentADCoin}, {TabType::Ruby, contentRuby}};

    // The entries follow the order of the tab buttons, not that of kTabs: the second button has no
    // store text here, and its -1 keeps the label it has in the scene.
    localizationIDs = {StoreRowNaming(TabType::ADCoin), -1, StoreRowNaming(TabType::Ruby),
                       StoreRowNaming(TabType::Gold)};
    if (selectTab) {
        // Stops at the shorter of the two lists. A button's text is looked for on its "label"
        // child first, then on the button itself.
        const auto& tabs = selectTab->Children();
        for (size_t i = 0; i < tabs.size() && i < localizationIDs.size(); ++i)
            if (localizationIDs[i] >= 0)
                if (auto* label = tabs[i]->Find("label") ? tabs[i]->Find("label")->Get<engine::ui::Text>()
                                                         : tabs[i]->Get<engine::ui::Text>())
                    label->SetText(text::Store(localizationIDs[i]));
    }

    SetDefaultValue();
    SetItemList();
    goldItemRateList = GoldItemRates(Rows(GlobalState::storeGoldDatas));
    SetTabInfoUiTxt();
    if (GoogleMobileAdsManager::instance && blocker)
        GoogleMobileAdsManager::instance->SetBlockerAction(blocker.Get());
    for (auto tab : kTabs)
        text::Show(tabDic[tab], tab == currentTab);
}

void ShopManager::SetDefaultValue() {
    // Emptied first, so that a second run does not mistake its own earlier entries for repeats.
    defaultKeyDic.clear();
    // A repeated key stops the load with an error, since otherwise one of two prices or limits
    // would win unnoticed.
    for (const auto& row : Rows(GlobalState::storeDefaultValueData))
        if (!defaultKeyDic.emplace(row.StoreDefaultKey, row).second)
            throw engine::Error("StoreDefaultValue: key " + data::EnumName(row.StoreDefaultKey) +
                                " is repeated");
}

// An unknown key gives 0 instead of an error, so a caller cannot tell a missing row from a value
// of 0.
float ShopManager::DefaultValue(data::StoreDefaultKeyEnumData key) const {
    auto it = defaultKeyDic.find(key);
    return it == defaultKeyDic.end() ? 0.0f : it->second.Value;
}

// Makes one box per store row: 3 rows give item_00 to item_02 with ids 0 to 2. BoxAt later takes
// the child position for the id, so the content has to start empty and the boxes must keep their
// order.
void ShopManager::SetItemList() {
    auto fill = [this](TabType tab, const engine::Ref<engine::Object>& templ, int rowCount) {
        auto& content = contentDic[tab];
        if (!content || !templ) return;
        for (int i = 0; i < rowCount; ++i) {
            engine::Object& box = engine::World::Get().Instantiate(*templ, content.Get());
            box.SetName(fmt::format("item_{:02}", i));
            box.SetActive(true);
            if (auto* item = box.Get<ShopItemManager>()) {
                // Both values have to be in place before the box's Start runs, because that is
                // where it reads its row.
                item->id = i;
                item->currentType = tab;
            }
        }
        // Counts the children actually there, so the height fits the list even if it held
        // something before.
        ContentReSizeHandler(*content, static_cast<int>(content->Children().size()));
    };
    fill(TabType::ADCoin, shopADCoinItem, static_cast<int>(Rows(GlobalState::storeADCoinDatas).size()));
    fill(TabType::Ruby, shopRubyAllyItem, static_cast<int>(Rows(GlobalState::storeRubyDatas).size()));
}

// Changes the height only and keeps the width. A cell counts with its vertical gap, so a cell of
// 90 and a gap of 10 give 100, which is also the figure used when there is no layout group.
void ShopManager::ContentReSizeHandler(engine::Object& content, int itemCnt) {
    if (itemCnt <= 0) return;
    auto* grid = content.Get<engine::ui::LayoutGroup>();
    float cell = grid ? grid->cell.y + grid->spacing2.y : 100.0f;
    auto size = content.transform.sizeDelta;
    content.transform.SetSizeDelta({size.x, ContentHeight(cell, itemCnt)});
}

void ShopManager::SetTabInfoUiTxt() {
    const auto& store = localization.store;
    text::Write(rubyBalloonTxt, text::Store(16));
    text::Write(adUnit1, text::Store(store.adUnitTxt1Id));
    text::Write(adUnit2, text::Store(store.adUnitTxt2Id));
    text::Write(adUnit3, text::Store(store.adUnitTxt3Id));
    text::Write(adCoinInfoTxt, text::Store(10));
    text::Write(adCoinBtnTxt, text::Gui(adButtonTxtId));
    text::Write(adCoinBtnInfoTxt, text::Store(11));
    text::Write(adCoinBalloonTxt, text::Store(17));
    text::Write(goldBalloonTxt, text::Store(8));
    text::Write(gambleBntTxt, text::Gui(gambleButtonTxtId));
    text::Write(gambleBntInfoTxt, text::Store(12));
    text::Write(gambleMachineTxt, text::Store(9));
    text::Write(rubyBntTxt, text::Gui(exchangeButtonTxtId));
    text::Write(rubyBntInfoTxt, text::Store(13));
    std::string rates, kinds;
    const auto& rows = Rows(GlobalState::storeGoldDatas);
    // Both columns are built in one pass, so line n of the rates belongs to line n of the kinds.
    // The line break goes between rows only: two rows of 60 and 40 read as two lines with no blank
    // one after them.
    for (size_t i = 0; i < rows.size(); ++i) {
        const char* gap = i + 1 < rows.size() ? "\n" : "";
        rates += fmt::format("{0}%{1}", engine::FormatDecimal(rows[i].Rate), gap);
        kinds += text::Desc(rows[i].DescriptionID) + gap;
    }
    text::Write(rateListTxt, rates);
    text::Write(itmeListTypeTxt, kinds);
}

// The index is used both as the TabType value and as the button's child position, so the two
// orders must agree. The open tab and a value without a page are ignored, without a sound.
void ShopManager::SelectTab(int index) {
    auto chosen = static_cast<TabType>(index);
    if (chosen == currentTab || !tabDic.count(chosen)) return;
    // Hides every page before showing the chosen one, so it need not know which was open.
    for (auto tab : kTabs)
        text::Show(tabDic[tab], false);
    currentTab = chosen;
    text::Show(tabDic[chosen], true);
    text::Show(adCoinBalloonTxt, chosen == TabType::ADCoin);
    text::Show(rubyBalloonTxt, chosen == TabType::Ruby);
    text::Show(goldBalloonTxt, chosen == TabType::Gold);
    if (selectTab) {
        // Lights the "On" mark of the chosen button and darkens the others; a button without one
        // is passed over.
        const auto& tabs = selectTab->Children();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (auto* on = tabs[i]->Find("On")) on->SetActive(static_cast<int>(i) == index);
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

int ShopManager::GetItemQty(int id) {
    return save::Inventory::GetItemQty(id);
}

// Returns -1 while there is still room, otherwise the gold paid in place of the item. With a limit
// of 99, 98 held gives -1, while 99 held gives the item's SaleGold. Since 0 is a possible price,
// callers must test for a negative value.
int ShopManager::GetIfQtyItemMaxSaleGold(int id) const {
    if (GetItemQty(id) < itemMaxCount) return -1;
    return data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo").SaleGold;
}

// Works in two stages: the roll chooses a pool by the rates read in Init, then GambleItem picks
// from that pool with the random function it is handed. The caller takes a negative result as no
// prize.
int ShopManager::GetGoldRandomItem() {
    int roll = engine::Random::Range(0, 101);
    return GambleItem(PoolOfRoll(goldItemRateList, roll),
                      [](int a, int b) { return engine::Random::Range(a, b); });
}

void ShopManager::OnGoldRandomItemBuy() {
    if (isGoldAnimPlay || !canGoldBtn) return;
    canGoldBtn = false;
    StartRoutine(CoReenable(canGoldBtn, waitAutoClicker));
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // The price is tested before anything changes, so a refusal costs nothing and the machine
    // stays still.
    if (wallet.GoldCnt() < kGamblePrice) {
        text::ShortMessage(localization.timedMessage.shortGoldCntTxtId);
        return;
    }
    isGoldAnimPlay = true;
    // The stake is taken before the prize is drawn, so gold paid out below is added to the reduced
    // sum.
    wallet.SetGoldCnt(wallet.GoldCnt() - kGamblePrice);
    if (save::WalletManager::instance) save::WalletManager::instance->SetGoldCnt(wallet.GoldCnt());
    if (goldMachine) goldMachine->SetTrigger("On");
    shell::AudioManager::Play(data::SFXKeyEnumData::GambleMachineRun);

    int itemId = GetGoldRandomItem();
    if (itemId >= 0) {
        // The held count is read before the item is added. Asked afterwards, the last free place
        // would already look full and the item would be both given and paid for.
        int saleGold = GetIfQtyItemMaxSaleGold(itemId);
        if (saleGold < 0) {
            const auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
            save::Inventory::SetItemQty(row.Type, itemId, 1, false);
            if (openItemInfo) openItemInfo(itemId);
        } else {
            wallet.SetGoldCnt(wallet.GoldCnt() + saleGold);
            if (save::WalletManager::instance) save::WalletManager::instance->SetGoldCnt(wallet.GoldCnt());
            if (openGoldNotice) openGoldNotice(saleGold, kGambleSoldNotice);
        }
        // Passes saleGold on unchanged: its sign tells ShowPrize whether the item was kept or
        // turned into gold.
        ShowPrize(itemId, saleGold);
    }
    isGoldAnimPlay = false;
}

void ShopManager::OnRubyToGoldExchange() {
    if (!ShopTotalModalManager::instance) return;
    // The values are stored as floats and cut to whole numbers here; a missing row gives 0.
    auto goldPer = static_cast<std::int64_t>(DefaultValue(data::StoreDefaultKeyEnumData::GoldExchangePrice));
    auto rubiesPer = static_cast<int>(DefaultValue(data::StoreDefaultKeyEnumData::ExchangeRubyQty));
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // Refused before any payment: the wallet would cut the gold off while the rubies were spent.
    if (int refusal = CheckRubyToGold(wallet.GoldCnt(), goldPer, goldMaxCount); refusal != message::None) {
        text::ShortMessage(refusal);
        return;
    }
    ShopTotalModalManager::RubyModalInfo info{
        .title = text::Store(localization.store.modalExchangeRubyTitleId),
        .description = text::Store(localization.store.modalExchangeRubyDescriptionId),
        .itemImg = goldImge,
        .itemQty = static_cast<int>(goldPer),
        .rubyBuyQty = rubiesPer};
    // The callback runs after this function has returned, so it copies goldPer and fetches the
    // wallet again instead of holding the local reference. It adds the gold only; the ruby counter
    // is merely brought up to date with the user's status.
    ShopRubyBuyModal::Open(*this, std::move(info), [goldPer] {
        auto& w = GlobalState::savedSlot->Inventory()->wallet;
        w.SetGoldCnt(w.GoldCnt() + goldPer);
        if (save::WalletManager::instance) {
            save::WalletManager::instance->SetRubyCnt(GlobalState::userStatus->RubyCnt());
            save::WalletManager::instance->SetGoldCnt(w.GoldCnt());
        }
    });
}

// The limit is checked before an ad is requested, so nobody watches one for a coin that the purse
// cannot hold.
void ShopManager::OnGetADCoin() {
    if (!canADCoinBtn) return;
    canADCoinBtn = false;
    StartRoutine(CoReenable(canADCoinBtn, waitAutoClicker));
    if (GlobalState::savedSlot->Inventory()->wallet.AdCnt() < adCoinMaxCount) {
        if (GoogleMobileAdsManager::instance)
            GoogleMobileAdsManager::instance->OnAdLoad(GoogleMobileAdsManager::ADRequest::Shop);
        shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    } else {
        text::ShortMessage(localization.timedMessage.adCoinHaveMaxTxtId);
    }
}

// With saleGold -1 the bare item name is shown; from 0 upwards the name goes into the sold text
// together with the gold.
void ShopManager::ShowPrize(int itemId, int saleGold) {
    const auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    text::Show(prize, true);
    if (prizeIcon) prizeIcon->SetSprite(text::ItemSprite(row.FileName));
    std::string name = common::LocalizationUtil::instance
                           ? common::LocalizationUtil::instance->GetItemNameText(row.NameID)
                           : "";
    // The pattern comes from the text table and is only checked when it runs: {0} stands for the
    // name and {1} for the gold, and a malformed translation makes fmt throw.
    if (saleGold >= 0) name = fmt::format(fmt::runtime(text::Gui(prizeSoldTxtId)), name, saleGold);
    text::Write(prizeTxt, name);
    if (prizeAnim) prizeAnim->Play("Pop");
}

// Gives null for a tab without a list, such as Gold, for an id outside the list, and for a child
// that is no shop box, so callers must test the result. It uses find because operator[] would add
// an entry and is not allowed in a const method.
ShopItemManager* ShopManager::BoxAt(TabType tab, int id) const {
    auto it = contentDic.find(tab);
    if (it == contentDic.end() || !it->second) return nullptr;
    const auto& boxes = it->second->Children();
    if (id < 0 || static_cast<size_t>(id) >= boxes.size()) return nullptr;
    return boxes[static_cast<size_t>(id)]->Get<ShopItemManager>();
}

} // namespace economy::shop
