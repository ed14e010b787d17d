#pragma once
/// ShopText: the text and picture lookups the shop's screens share: store, label, description,
/// GUI and guide texts in the player's language, timed messages, and the sprite of a shop or
/// item picture (a drawing not made yet falls back to the plain crate, never to nothing).

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "economy/shop/ShopRules.h"
#include "engine/ui/Text.h"

#include <string>

namespace economy::shop::text {

std::string Store(int id);
std::string Label(int id);
std::string Desc(int id);
std::string Gui(int id);
std::string Guide(int id);
std::string DailyMission(int id);
void ShortMessage(int id);
/// The shop's word on its buy buttons.
std::string BuyLabel();

/// "shop/<name>", else "item/<name>", else the crate.
std::string ShopSprite(const std::string& fileName);
/// "item/<name>", else the crate.
std::string ItemSprite(const std::string& fileName);

inline void Write(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}
template <class T> void Show(const engine::Ref<T>& ref, bool shown) {
    if (!ref) return;
    engine::Object* o;
    if constexpr (std::is_same_v<T, engine::Object>)
        o = ref.Get();
    else
        o = &ref->object();
    if (o->ActiveSelf() != shown) o->SetActive(shown);
}

/// Fills what every single-offer card shows alike: picture, title, description, the struck-out
/// price and the sale badge (both only during a sale), the sale price and the buy button. The
/// card names its parts icon, title, description, price, salePecent, salePrice, btnPrice, btnBuy.
template <class Card, class Row> void WriteOffer(Card& card, const Row& row) {
    if (card.icon) card.icon->SetSprite(ShopSprite(row.FileName));
    Write(card.title, Label(row.TitleID));
    Write(card.description, Desc(row.DescriptionID));
    Write(card.price, ZeroPadded(static_cast<float>(row.Price)));
    Write(card.salePecent, std::to_string(row.SalePecent));
    if (card.salePecent && card.salePecent->object().Parent())
        card.salePecent->object().Parent()->SetActive(row.SalePecent > 0);
    Show(card.price, row.SalePecent > 0);
    Write(card.salePrice, ZeroPadded(row.SalePrice));
    Write(card.btnPrice, std::to_string(static_cast<long long>(row.SalePrice)));
    Write(card.btnBuy, BuyLabel());
}

} // namespace economy::shop::text
