#pragma once
/// ShopText: the text and picture lookups the shop's screens share: store, label, description,
/// GUI and guide texts in the player's language, timed messages, and the sprite of a shop or
/// item picture (a drawing not made yet falls back to the plain crate, never to nothing).

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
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

} // namespace economy::shop::text
