/*
 * Wraps the lookups and calls that campaign screens share, so a screen can fill its labels without
 * checking each step itself. The label setters reach a component through `FindDeep` and do nothing
 * when the object or the component is missing. The language helpers fall back to empty text, or to
 * an item's key, while no `LocalizationUtil` exists. The slot helpers dereference the current save
 * slot directly, so one must be loaded before they are called.
 */
#include "campaign/ScreenKit.h"

#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>

namespace campaign::kit {

using data::GlobalState;

// Depth-first search: the whole path is tried at `root`, then in each child's subtree in child
// order, so the first match wins when a path occurs twice. An empty path yields `root` itself.
engine::Object* FindDeep(const engine::Object& root, std::string_view path) {
    if (path.empty()) return const_cast<engine::Object*>(&root);
    if (auto* o = root.Find(path)) return o;
    for (auto& child : root.Children())
        if (auto* o = FindDeep(*child, path)) return o;
    return nullptr;
}

engine::ui::Text* TextAt(const engine::Object& root, std::string_view path) {
    auto* o = FindDeep(root, path);
    return o ? o->Get<engine::ui::Text>() : nullptr;
}

engine::ui::Image* ImageAt(const engine::Object& root, std::string_view path) {
    auto* o = FindDeep(root, path);
    return o ? o->Get<engine::ui::Image>() : nullptr;
}

void SetText(const engine::Object& root, std::string_view path, const std::string& text) {
    SetText(TextAt(root, path), text);
}

void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(engine::Object* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void Show(const engine::Object& root, std::string_view path, bool shown) {
    Show(FindDeep(root, path), shown);
}

namespace {
common::LocalizationUtil* Loc() {
    return common::LocalizationUtil::instance;
}
} // namespace

std::string Gui(int id) {
    return Loc() ? Loc()->GetGUIText(id) : std::string();
}
std::string Desc(int id) {
    return Loc() ? Loc()->GetDescriptionText(id) : std::string();
}
std::string Guide(int id) {
    return Loc() ? Loc()->GetGuideMsgText(id) : std::string();
}
std::string StageHeading(int chapter, int stageIdx) {
    // Chapter 3 with index 0 gives "3-1. " and then the chapter's name; without a localization
    // nothing follows the dot and space.
    return fmt::format("{0}-{1}. {2}", chapter, stageIdx + 1, Loc() ? Loc()->GetChapterText(chapter) : "");
}

std::string ItemName(int itemId) {
    auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    return Loc() ? Loc()->GetItemNameText(row.NameID) : row.Key;
}

std::string ItemSprite(int itemId) {
    auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    std::string own = "item/" + row.FileName;
    if (engine::render::FindSprite(own)) return own;
    // An item of type 2 with no picture of its own gets "items/kind_2". Unlike the item's own
    // name, this one is returned without a lookup.
    return fmt::format("items/kind_{}", static_cast<int>(row.Type));
}

void Sfx(data::SFXKeyEnumData key) {
    shell::AudioManager::Play(key);
}

void ShortMessage(int id) {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(id);
}

save::Stage& Stage() {
    // Needs a loaded slot, as do the two accessors below; `HasSlot` tells whether there is one.
    return *GlobalState::savedSlot->Stage();
}
save::Inventory& Inventory() {
    return *GlobalState::savedSlot->Inventory();
}
save::Commander& Commander() {
    return *GlobalState::savedSlot->Commander();
}
bool HasSlot() {
    return GlobalState::savedSlot != nullptr;
}

int TutorialPhase() {
    const engine::TypeInfo* type = engine::FindType("Tutorial2Manager");
    // With no registered tutorial type or no slot list the answer is 0, and the world is not
    // searched at all.
    if (!type || !GlobalState::savedSlotInfoList) return 0;
    bool present = false;
    // A saved phase counts only while a manager that is not a template stands in the world: with
    // phase 3 saved and just a template present, the result is 0.
    for (auto* c : engine::World::Get().FindComponents<engine::Component>(true))
        present = present || (c->type().IsA(*type) && !c->object().IsTemplate());
    auto* info = GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId);
    return present && info ? static_cast<int>(info->GetCurrentPhase()) : 0;
}

namespace {
int ItemDefault(data::ItemDefaultKeyEnumData key) {
    // The cast drops any fraction, so a table value of 99.9 would be read as 99.
    return static_cast<int>(
        data::RowAt(GlobalState::itemDefaultValue, static_cast<int>(key), "ItemDefaultValue").Value);
}
} // namespace

int MaxHoldingQty() {
    return ItemDefault(data::ItemDefaultKeyEnumData::MaxHoldingQty);
}
int SupplyBoxSlotMax() {
    return ItemDefault(data::ItemDefaultKeyEnumData::SupplyBoxSlotMax);
}
int WarningHoldingQty() {
    return ItemDefault(data::ItemDefaultKeyEnumData::WarningHoldingQty);
}

const data::StageStageData& StageRow(int stageId) {
    return data::RowAt(GlobalState::stageStageDatas, stageId, "StageStage");
}

} // namespace campaign::kit
