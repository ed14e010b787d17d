#pragma once
/// ShopItemManager: one offer box of a shop list: picture, names, price and, for ad-coin items,
/// how many are held. Its buy button opens the purchase dialog of its kind; a one-time or capped
/// ruby offer shows its sold-out picture and refuses once bought.

#include "data/Enums.h"
#include "economy/shop/ShopManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy::shop {

class ShopItemManager : public engine::Component {
public:
    static void Describe(engine::Type<ShopItemManager>& type) {
        type.Field("id", &ShopItemManager::id);
        type.Child("iconImg", &ShopItemManager::iconImg, "icon");
        type.Child("title", &ShopItemManager::title, "title");
        type.Child("titleSub", &ShopItemManager::titleSub, "titleSub");
        type.Child("price", &ShopItemManager::price, "btnBuy/price");
        type.Field("salePecent", &ShopItemManager::salePecent);
        type.Field("haveCnt", &ShopItemManager::haveCnt);
        type.Field("soldMark", &ShopItemManager::soldMark);
        type.Operation("OnBuyBtn", &ShopItemManager::OnBuyBtn);
    }

    int id = -1;
    int index = -1;
    ShopManager::TabType currentType = ShopManager::TabType::ADCoin;
    engine::Ref<engine::ui::Image> iconImg;
    std::string imgName;
    engine::Ref<engine::ui::Text> title, titleSub, price, salePecent, haveCnt;
    engine::Ref<engine::Object> soldMark;
    struct Check {
        data::ShopTypeEnumData type = data::ShopTypeEnumData::None;
        bool isBuyer = false;
    } check;

    void Start() override;
    void OnBuyBtn();
    /// Shows the held count of the offered item again (after a purchase).
    void RefreshHaveCnt();
    /// Marks a one-time or capped offer as bought: its sold-out picture.
    void MarkBought(const std::string& lockFileName);
};

} // namespace economy::shop
