#pragma once
/// AtlasImages: the game's seven sprite atlases, by the baked atlas each stands for. Item, icon
/// and unit screens take a sprite from one by its name. The loading screen fills the one instance
/// (GlobalState's) from its list of (kind, atlas) pairs.

#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// One baked atlas, named as its index file is (Images/<name>.json).
struct SpriteAtlas {
    std::string name;
    /// The sprite of that name in this atlas, or nullptr.
    const engine::render::Sprite* GetSprite(std::string_view sprite) const;
};

class AtlasImages {
public:
    enum class AtalsType : std::int32_t {
        None = 0,
        Item = 1,
        Common = 2,
        Commander = 3,
        AllyUnit = 4,
        BattleCommander = 5,
        Shop = 6,
        BattleUI = 7
    };

    SpriteAtlas item;
    SpriteAtlas common;
    SpriteAtlas commander;
    SpriteAtlas allyMinion;
    SpriteAtlas battleCommander;
    SpriteAtlas shop;
    SpriteAtlas battleUI;

    /// The atlas of a kind; None names no atlas and is an error.
    SpriteAtlas& Of(AtalsType type);

    /// One (kind, atlas) pair of a screen's atlas list.
    struct Entry {
        AtalsType type = AtalsType::None;
        std::string spriteAtlas;
    };
    /// A list as a scene writes it: "kind:atlas;kind:atlas", the kind by its number; an entry
    /// without a colon is skipped.
    static std::vector<Entry> ParseList(std::string_view text);
};

} // namespace common
