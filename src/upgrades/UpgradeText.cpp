/*
 * Gives the upgrade screens short calls for table texts, sprites with a fallback and toasts. The
 * text getters other than TypeKorean go through Texts, which requires the running text service,
 * while TypeKorean reads its table row directly.
 */
#include "upgrades/UpgradeText.h"

#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Error.h"
#include "engine/render/Atlas.h"
#include "shell/ScreenToast.h"

namespace upgrades::text {

// The upgrade screens read their texts through the game's one text service.
common::LocalizationUtil& Texts() {
    // Checked on every lookup, because the reference returned below would otherwise be formed from
    // a null pointer.
    engine::Require(common::LocalizationUtil::instance != nullptr, "the text service is not running");
    return *common::LocalizationUtil::instance;
}

std::string Gui(int id) {
    return Texts().GetGUIText(id);
}
std::string Type(int id) {
    return Texts().GetTypeText(id);
}
std::string Desc(int id) {
    return Texts().GetDescriptionText(id);
}
std::string Guide(int id) {
    return Texts().GetGuideMsgText(id);
}
std::string Label(int id) {
    return Texts().GetLabelText(id);
}
std::string Unit(int id) {
    return Texts().GetUnitText(id);
}
std::string Item(int id) {
    return Texts().GetItemNameText(id);
}
// Needs the type table but not the text service.
std::string TypeKorean(int id) {
    return data::RowAt(data::GlobalState::localizationTypeDatas, id, "LocalizationType").KR;
}

// With "x" as the name, this tries "min_pic_x" and falls back to "portraits/min_ally_x".
void SetUnitPicture(engine::ui::Image* image, const std::string& imgName) {
    SetSpriteOr(image, "min_pic_" + imgName, "portraits/min_ally_" + imgName);
}

void SetSpriteOr(engine::ui::Image* image, const std::string& name, const std::string& fallback) {
    // The fallback is not itself looked up.
    if (image) image->SetSprite(engine::render::FindSprite(name) ? name : fallback);
}

void ShortMessage(int id) {
    shell::ShowToast(id);
}

} // namespace upgrades::text
