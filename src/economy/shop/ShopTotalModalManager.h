#pragma once
/// ShopTotalModalManager: the shop scene's switchboard of dialogs. An item box asks it to open
/// the purchase dialog of its kind with the box's row; it makes the common dialogs (the ruby
/// payment) from their templates on first use, and holds what the ruby payment shows.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <map>
#include <string>

namespace economy::shop {

class ShopTotalModalManager : public engine::Component {
public:
    enum class ShopModalType { RubySingle = 1, RubyMulti = 2, ADCoin = 3 };
    enum class CommModalType { RubyBuy = 0, ItemToGold = 1 };

    /// What the shop's ruby payment shows: the goods, their count (below 0 hides it), the price.
    struct RubyModalInfo {
        std::string title, description, itemImg;
        int itemQty = -1;
        int rubyBuyQty = 0;
    };

    static void Describe(engine::Type<ShopTotalModalManager>& type) {
        type.Field("rubySingle", &ShopTotalModalManager::rubySingle);
        type.Field("rubyMulti", &ShopTotalModalManager::rubyMulti);
        type.Field("adCoin", &ShopTotalModalManager::adCoin);
        type.Field("commonModals", &ShopTotalModalManager::commonModals);
        type.Field("rubyBuyTemplate", &ShopTotalModalManager::rubyBuyTemplate);
        type.Field("safeArea", &ShopTotalModalManager::safeArea);
    }

    static inline engine::Ref<ShopTotalModalManager> instance;

    engine::Ref<engine::Object> rubySingle, rubyMulti, adCoin;
    engine::Ref<engine::Object> commonModals;
    std::string rubyBuyTemplate = "Shop_RubyBuy";
    engine::Ref<engine::Object> safeArea;
    std::map<CommModalType, engine::Ref<engine::Object>> commModalObjDic;
    RubyModalInfo rubyModalInfo;

    void Awake() override;
    void OnDestroy() override;

    void OpenModal(ShopModalType type, int id);
    void OpenCommModal(CommModalType type);
    /// Sizes a dialog's background to the scene's safe area.
    void SetBgSize(engine::Object& rect);
    /// Readies an offer dialog as it opens: one opened with no offer hides again at once (false),
    /// else its background takes the safe area.
    static bool ShowOffer(engine::Object& dialog, int offerId);
    /// Shows or hides an offer dialog's background (its shade) and nothing else.
    static void ShowBackground(engine::Object& dialog, bool shown);
};

} // namespace economy::shop
