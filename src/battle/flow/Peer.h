#pragma once
/// Peer: reaches the battle's other components (the commander, the HUD, the enemy base, the boss
/// cut scenes) by their registered type names and their declared fields and operations, so that
/// the flow does not depend on how those parts are built. An absent peer, field or operation
/// reads as the given fallback and calls nothing.

#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
class Object;
} // namespace engine

namespace battle {

class Peer {
public:
    explicit Peer(std::string typeName) : typeName_(std::move(typeName)) {}

    /// The first live component of the type in the loaded scenes (remembered while it lives).
    engine::Component* Get();
    explicit operator bool() { return Get() != nullptr; }

    float Float(std::string_view field, float fallback = 0);
    int Int(std::string_view field, int fallback = 0);
    bool Bool(std::string_view field, bool fallback = false);
    std::string Text(std::string_view field, std::string fallback = {});
    /// Calls a declared operation; false when the peer or the operation is absent.
    bool Call(std::string_view operation, engine::Value argument = {});
    /// Starts a declared routine operation on the peer itself.
    bool StartRoutine(std::string_view operation);

    /// The component of a type on one object, by type name.
    static engine::Component* On(engine::Object& object, std::string_view typeName);

private:
    std::string typeName_;
    engine::Ref<engine::Component> cached_;
};

} // namespace battle
