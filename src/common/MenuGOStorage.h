#pragma once
/// MenuGOStorage: a list of menu buttons laid out in a scene, which the lobby's menu reads when it
/// starts.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace common {

class MenuGOStorage : public engine::Component {
public:
    static void Describe(engine::Type<MenuGOStorage>& type) {
        type.Field("buttons", &MenuGOStorage::buttons);
    }
    std::vector<engine::Ref<engine::Object>> buttons;
};

} // namespace common
