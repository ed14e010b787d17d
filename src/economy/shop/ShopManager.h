#pragma once
/// ShopManager: the shop scene. Three tabs (ad-coin items with the watch-advert button, ruby
/// goods, and gold: the gamble machine and the ruby-to-gold exchange), the item boxes built from
/// the store tables, and the shop's shared numbers and text ids that its dialogs read.

#include "data/Enums.h"
#include "data/Rows.h"
#include "economy/shop/ShopRules.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace economy {
class AdBlockerManager;
}

namespace economy::shop {

/// Holds a button's flag down for `seconds` of game time, then lets presses through again.
engine::Routine CoReenable(bool& flag, float seconds);

class ShopManager : public engine::Component {
public:
    enum class TabType { ADCoin = 0, Ruby = 2, Gold = 3 };

    struct Localization {
        struct Gui {
            int okTxtId = 0, buyTxtId = 2, cancelTxtId = 1;
        } gui;
        struct TimedMessage {
            int shortRubyTxtId = 1, shortADCoinTxtId = 32, shortADCoinCntTxtId = 33, shortGoldCntTxtId = 0,
                goldHaveMaxTxtId = 15, rubyHaveMaxTxtId = 16, itemHaveMaxTxtId = 17, medalHaveMaxTxtId = 18,
                adCoinHaveMaxTxtId = 30, cantConnectionNetworkTxtId = 2;
        } timedMessage;
        struct Store {
            int adUnitTxt1Id = 4, adUnitTxt2Id = 5, adUnitTxt3Id = 6;
            int rubyBalloon = 0, adCoinBalloon = 0, goldBalloon = 8;
            int modalExchangeRubyTitleId = 14, modalExchangeRubyDescriptionId = 15;
        } store;
    };

    static void Describe(engine::Type<ShopManager>& type);

    static inline engine::Ref<ShopManager> instance;
    static constexpr float kWaitAutoClicker = 0.3f;

    // Layout.
    engine::Ref<engine::Object> selectTab;
    engine::Ref<engine::Object> pageADCoin, pageRuby, pageGold;
    engine::Ref<engine::Object> contentADCoin, contentRuby;
    engine::Ref<engine::Object> shopADCoinItem, shopRubyAllyItem;
    engine::Ref<engine::Animator> goldMachine;
    engine::Ref<AdBlockerManager> blocker;
    engine::Ref<engine::ui::Text> rubyBalloonTxt;
    engine::Ref<engine::ui::Text> adUnit1, adUnit2, adUnit3, adCoinInfoTxt, adCoinBtnTxt, adCoinBtnInfoTxt,
        adCoinBalloonTxt;
    engine::Ref<engine::ui::Text> itmeListTypeTxt, rateListTxt, gambleMachineTxt, goldBalloonTxt,
        gambleBntTxt, gambleBntInfoTxt, rubyBntTxt, rubyBntInfoTxt;
    std::string goldImge = "shop/shop_gold";
    /// The tray of the gamble machine: what the last pull gave.
    engine::Ref<engine::Object> prize;
    engine::Ref<engine::ui::Image> prizeIcon;
    engine::Ref<engine::ui::Text> prizeTxt;
    engine::Ref<engine::Animator> prizeAnim;
    /// Button labels (GUI rows) and the tray's line for a prize sold at the holding maximum.
    int adButtonTxtId = 86, gambleButtonTxtId = 87, exchangeButtonTxtId = 88, prizeSoldTxtId = 331;
    /// The item dialogs of the inventory, when the scene has them: item info, and the gold notice.
    static inline std::function<void(int itemId)> openItemInfo;
    static inline std::function<void(int gold, int msgId)> openGoldNotice;
    /// Store-text ids of the tab names, by tab type (entry 1 names no tab).
    std::vector<int> localizationIDs{1, -1, 2, 3};

    TabType currentTab = TabType::ADCoin;
    std::map<TabType, engine::Ref<engine::Object>> tabDic, contentDic;
    Localization localization;
    int itemMaxCount = 0;
    int rubyMaxCount = 0;
    std::int64_t goldMaxCount = 0;
    int adCoinMaxCount = 0;
    float waitAutoClicker = kWaitAutoClicker;
    std::vector<GoldItemRate> goldItemRateList;
    bool canGoldBtn = true;
    bool isGoldAnimPlay = false;
    bool canADCoinBtn = true;
    std::map<data::StoreDefaultKeyEnumData, data::StoreDefaultValueData> defaultKeyDic;
    float waitGoldMachine = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SelectTab(int index);
    void OnGoldRandomItemBuy();
    void OnRubyToGoldExchange();
    void OnGetADCoin();

    static int GetItemQty(int id);
    int GetIfQtyItemMaxSaleGold(int id) const;
    static std::string GetZeroSingleNumber(float cnt) { return shop::GetZeroSingleNumber(cnt); }
    void ContentReSizeHandler(engine::Object& content, int itemCnt);
    float DefaultValue(data::StoreDefaultKeyEnumData key) const;
    /// The item box of a row in a tab's list (boxes stand in row order).
    class ShopItemManager* BoxAt(TabType tab, int id) const;

private:
    void Init();
    void SetDefaultValue();
    void SetItemList();
    void SetTabInfoUiTxt();
    int GetGoldRandomItem();
    void ShowPrize(int itemId, int saleGold);
};

} // namespace economy::shop
