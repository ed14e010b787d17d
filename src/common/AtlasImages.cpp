/*
 * Finds sprites under "atlas/sprite" names and turns a list text into typed pairs, whose kind can
 * be passed to Of to reach the matching atlas.
 */
#include "common/AtlasImages.h"

#include "engine/core/Error.h"
#include "engine/scene/Value.h"
#include "engine/render/Atlas.h"

namespace common {

const engine::render::Sprite* SpriteAtlas::GetSprite(std::string_view sprite) const {
    return engine::render::FindSprite(name + "/" + std::string(sprite));
}

SpriteAtlas& AtlasImages::Of(AtalsType type) {
    switch (type) {
    case AtalsType::Item:
        return item;
    case AtalsType::Common:
        return common;
    case AtalsType::Commander:
        return commander;
    case AtalsType::AllyUnit:
        return allyMinion;
    case AtalsType::BattleCommander:
        return battleCommander;
    case AtalsType::Shop:
        return shop;
    case AtalsType::BattleUI:
        return battleUI;
    // ParseList casts the number as it stands, so a kind outside 1 to 7 is caught here, as is
    // None.
    default:
        throw engine::Error("atlas kind " + std::to_string(static_cast<int>(type)) + " names no atlas");
    }
}

std::vector<AtlasImages::Entry> AtlasImages::ParseList(std::string_view text) {
    std::vector<Entry> entries;
    for (const auto& item : engine::SplitList(text)) {
        // The first colon splits the entry: "2: Main" gives kind 2 and atlas "Main", while "Main"
        // alone adds nothing.
        auto colon = item.find(':');
        if (colon == std::string::npos) continue;
        Entry entry;
        entry.type = static_cast<AtalsType>(engine::ParseInt(item.substr(0, colon)));
        entry.spriteAtlas = engine::Trim(item.substr(colon + 1));
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace common
