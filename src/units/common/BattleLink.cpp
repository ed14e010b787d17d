/*
 * Searches on every call, keeping one list per tag; map nodes stay put, so searching another tag
 * leaves earlier references valid.
 */
#include "units/common/BattleLink.h"

#include "engine/scene/World.h"

namespace units {

const std::vector<engine::Object*>& BattleLink::Tagged(std::string_view tag) {
    auto it = searched_.find(tag);
    if (it == searched_.end()) it = searched_.emplace(std::string(tag), std::vector<engine::Object*>{}).first;
    engine::World::Get().FindAllWithTag(tag, it->second);
    return it->second;
}

} // namespace units
