/*
 * Passes each lookup by number to the localization service, one kind of text per method, and finds
 * and fills the labels that show the results. The service pointer is read afresh on every call and
 * nothing is kept here, so a lookup made before the service exists does not spoil later ones.
 */
#include "tutorial/TutorialText.h"

#include "common/LocalizationUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace tutorial {

namespace {
common::LocalizationUtil* Loc() {
    return common::LocalizationUtil::instance;
}
} // namespace

std::string TutorialText::Guide(int id) {
    return Loc() ? Loc()->GetGuideMsgText(id) : std::string();
}
std::string TutorialText::Gui(int id) {
    return Loc() ? Loc()->GetGUIText(id) : std::string();
}
std::string TutorialText::Label(int id) {
    return Loc() ? Loc()->GetLabelText(id) : std::string();
}
std::string TutorialText::Description(int id) {
    return Loc() ? Loc()->GetDescriptionText(id) : std::string();
}
std::string TutorialText::Store(int id) {
    return Loc() ? Loc()->GetStoreText(id) : std::string();
}
engine::ui::Text* TutorialText::At(const engine::Object* root, const std::string& path) {
    auto* o = root ? root->Find(path) : nullptr;
    return o ? o->Get<engine::ui::Text>() : nullptr;
}

// Accepts null so that the result of At can be passed straight in.
void TutorialText::Set(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace tutorial
