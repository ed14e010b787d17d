#pragma once
/// The atlas store: loads the baked atlases (Images/<atlas>.json beside its PNG pages) and finds
/// sprites by name.
///
/// An index reads {"pages": ["<atlas>_0.png", ...], "sprites": {"name": {"page": 0, "x": .., "y": ..,
/// "w": .., "h": .., "pivot": [px, py], "border": [l, b, r, t]}}}, with x and y from the page's
/// top-left and the pivot 0..1 with y up. Indexes are read at once; a page's picture is read the
/// first time one of its sprites is found while the renderer is open.

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// "atlas/name", or a bare "name" when only one atlas has it; nullptr when missing or ambiguous.
/// The first look-up of a page's sprite reads that page.
const Sprite* FindSprite(std::string_view name);
/// Loads every atlas in the baked Images/ folder, replacing what was loaded before.
void LoadAtlases();
/// Loads one atlas index (a path relative to the asset root); false with an error logged.
bool LoadAtlas(std::string_view indexPath);
/// Every loaded sprite's full name, sorted (for the checker and the inspector).
std::vector<std::string> SpriteNames();
void UnloadAtlases();
/// The texture of the sprite's page, read again when it was let go; counts as a use of the page.
const Texture* TextureOf(const Sprite& sprite);
/// Starts reading, away from the frame, every page that holds a sprite whose full name begins
/// with one of the prefixes ("bosses/boss_05"), and counts them as the scene's. Each page read
/// reaches the renderer in a later frame, one a frame, so that a figure shown later costs no
/// frame a page read. A sprite found before its page is ready waits for that page alone.
void PrefetchPages(const std::vector<std::string>& prefixes);
/// Called as a new scene is built: the pages found or drawn from here on are the new scene's.
void BeginScenePages();
/// Called once a frame: a few frames after a change of scene, lets go of the pages that nothing
/// has found or drawn since it began.
void SettleScenePages();
/// Pages whose pictures are in memory (for tests and measurements).
int PagesInMemory();
} // namespace engine::render
