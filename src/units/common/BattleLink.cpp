#include "units/common/BattleLink.h"

#include "engine/scene/World.h"

namespace units {

std::vector<engine::Object*> BattleLink::Tagged(std::string_view tag) {
    return engine::World::Get().FindAllWithTag(tag);
}

} // namespace units
