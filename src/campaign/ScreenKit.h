#pragma once
/// ScreenKit: the few steps every campaign screen takes over and over: finding a label or an
/// object under itself, switching an optional object, a text row in the player's language, a
/// sound, a timed message and the current slot's records.

#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class Text;
class Image;
} // namespace engine::ui

namespace save {
class Stage;
class Inventory;
class Commander;
} // namespace save

namespace campaign::kit {

/// `path` below `root`, or below the first descendant that holds it (dialog frames wrap their bodies).
engine::Object* FindDeep(const engine::Object& root, std::string_view path);
engine::ui::Text* TextAt(const engine::Object& root, std::string_view path);
engine::ui::Image* ImageAt(const engine::Object& root, std::string_view path);
/// Sets a label under `root`; a missing label is a layout fault and is logged once by the caller's load.
void SetText(const engine::Object& root, std::string_view path, const std::string& text);
void SetText(engine::ui::Text* label, const std::string& text);
/// Switches an object that a layout may leave out.
void Show(engine::Object* obj, bool shown);
void Show(const engine::Object& root, std::string_view path, bool shown);

std::string Gui(int id);
std::string Desc(int id);
std::string Guide(int id);
/// A stage's heading on the map's dialogs: "chapter-number. chapter name" (stageIdx counts from 0).
std::string StageHeading(int chapter, int stageIdx);
std::string ItemName(int itemId);
/// The icon of an item as the item atlas names it; the kind's picture when the item has none of its own.
std::string ItemSprite(int itemId);

void Sfx(data::SFXKeyEnumData key);
void ShortMessage(int id);

save::Stage& Stage();
save::Inventory& Inventory();
save::Commander& Commander();
bool HasSlot();
/// The running tutorial phase of the slot, 0 when no tutorial is present or none runs.
int TutorialPhase();
/// The gold the tutorial has promised for its first victory (set by the tutorial; 0 without it).
inline std::function<int()> tutorialVictoryGold;

/// The holding thresholds of the item table, as whole numbers.
int MaxHoldingQty();
int SupplyBoxSlotMax();
int WarningHoldingQty();

const data::StageStageData& StageRow(int stageId);

} // namespace campaign::kit
