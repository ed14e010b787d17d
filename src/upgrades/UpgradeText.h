#pragma once
/// UpgradeText: the text-table lookups of the upgrade screens, in the player's language, and the
/// small widget helpers every panel of these screens uses (show, hide, write a label).

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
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

/// The root of the dialog an object belongs to: the object just under the modal group (or the
/// scene root), which is what shows and hides the whole dialog with its shade.
inline engine::Object& DialogRoot(engine::Object& o) {
    engine::Object* at = &o;
    while (at->Parent() && at->Parent()->Tag() != "ModalGrp" && at->Parent()->Parent())
        at = at->Parent();
    return *at;
}

/// Sets a unit or item drawing by the name the tables give it; a drawing not made yet shows
/// the fallback, so a screen never shows a hole.
void SetSpriteOr(engine::ui::Image* image, const std::string& name, const std::string& fallback = "ui/crate");

/// A unit's picture by its table name: the picture drawn for the screens when there is one, else its
/// portrait.
void SetUnitPicture(engine::ui::Image* image, const std::string& imgName);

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
