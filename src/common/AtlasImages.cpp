#include "common/AtlasImages.h"

#include "engine/core/Error.h"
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
    default:
        throw engine::Error("atlas kind " + std::to_string(static_cast<int>(type)) + " names no atlas");
    }
}

} // namespace common
