#pragma once
/// ShopRubyItemListModal: a random supply box bought with rubies. After payment it draws one
/// item for each slot of its tray, stores them (selling at the holding maximum) and reveals them
/// one by one with a flash; the gold of any sale is reported when the dialog closes.

#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace economy::shop {

class ShopRubyItemListModal : public engine::Component {
public:
    enum class Status { BeforeBuy = 0, AfterBuy = 1 };

    static void Describe(engine::Type<ShopRubyItemListModal>& type) {
        auto body = type.Below("frame/body");
        body.Child("mainIcon", &ShopRubyItemListModal::mainIcon, "icon")
            .Child("itemZone", &ShopRubyItemListModal::itemZone, "itemZone")
            .Child("before", &ShopRubyItemListModal::before, "before")
            .Child("after", &ShopRubyItemListModal::after, "after")
            .Child("titleSub", &ShopRubyItemListModal::titleSub, "titleSub")
            .Child("description", &ShopRubyItemListModal::description, "description")
            .Child("salePecent", &ShopRubyItemListModal::salePecent, "before/sale/txt")
            .Child("btnPriceBefore", &ShopRubyItemListModal::btnPriceBefore, "before/btnBuy/price")
            .Child("btnOkBefore", &ShopRubyItemListModal::btnOkBefore, "before/btnBuy")
            .Child("btnOkAfter", &ShopRubyItemListModal::btnOkAfter, "after/btnOk")
            .Child("soldNote", &ShopRubyItemListModal::soldNote, "soldNote");
        type.Child("bg", &ShopRubyItemListModal::bg, ".");
        type.Child("title", &ShopRubyItemListModal::title, "frame/ribbon/txt");
        type.Operation("OnBuy", &ShopRubyItemListModal::OnBuy);
        type.Operation("CloseModal", &ShopRubyItemListModal::CloseModal);
        type.Operation("CloseBg", &ShopRubyItemListModal::CloseBg);
    }

    int id = -1;
    Status status = Status::BeforeBuy;
    engine::Ref<engine::ui::Image> mainIcon;
    engine::Ref<engine::Object> bg;
    int saleGold = 0;
    engine::Ref<engine::Object> itemZone, before, after;
    engine::Ref<engine::ui::Text> title, titleSub, description, salePecent, btnPriceBefore, btnOkBefore,
        btnOkAfter, soldNote;
    std::vector<data::ItemItemInfoData> randomList;
    /// The gold notice of the inventory, when the scene has one; else the dialog's own line.
    static inline std::function<void(int gold, int msgId, std::function<void()> onClose)> openGoldNotice;

    void OnEnable() override;
    void OnDisable() override;
    void OnBuy();
    void CloseModal();
    /// Hides the dialog's background only.
    void CloseBg() { ShopTotalModalManager::ShowBackground(object(), false); }
    /// Draws, stores and reveals the items (the purchase, once paid).
    void SetItmeList();

private:
    void SetInfo();
    int GetRandomItem(const data::StoreRubyData& row);
    engine::Routine CoShowItemList();
    engine::Routine CoFlash(engine::ui::Image* flash);
};

} // namespace economy::shop
