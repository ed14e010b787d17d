#pragma once
/// UpgradeText: the text-table lookups of the upgrade screens, in the player's language, and the
/// small widget helpers every panel of these screens uses (show, hide, write a label).

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace upgrades::text {

std::string Gui(int id);
std::string Type(int id);
std::string Desc(int id);
std::string Guide(int id);
std::string Label(int id);
std::string Unit(int id);
std::string Item(int id);
/// The Korean column of a type text, whatever the language.
std::string TypeKorean(int id);

/// Opens the scene's toast with a timed message.
void ShortMessage(int id);

template <class T> void Show(const engine::Ref<T>& ref, bool shown) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::Object>)
        ref->SetActive(shown);
    else
        ref->object().SetActive(shown);
}
inline void Write(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}

} // namespace upgrades::text
