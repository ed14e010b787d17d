#pragma once
/// AchieveManager: the achievements tab, which has nothing to list yet.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class AchieveManager : public engine::Component {
public:
    static void Describe(engine::Type<AchieveManager>&) {}
};

} // namespace shell
