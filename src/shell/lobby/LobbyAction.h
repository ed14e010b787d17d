#pragma once
/// LobbyAction: a marker the lobby's decorations carry; it does nothing of its own.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class LobbyAction : public engine::Component {
public:
    static void Describe(engine::Type<LobbyAction>&) {}
};

} // namespace shell
