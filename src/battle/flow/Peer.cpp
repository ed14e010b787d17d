/*
 * Reaches a component by its type's name, so the caller needs no compile-time link to its class.
 * Each access goes through `Get`, which finds and caches the component. Field reads pass through
 * `Text` and are parsed back from it, while operations are checked by name before they run. A
 * missing peer yields the fallback or false.
 */
#include "battle/flow/Peer.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace battle {

namespace {
const engine::FieldInfo* FindField(const engine::TypeInfo& type, std::string_view name) {
    for (const engine::FieldInfo* f : type.AllFields())
        if (f->name == name) return f;
    return nullptr;
}
} // namespace

engine::Component* Peer::Get() {
    if (auto* c = cached_.Get()) return c;
    const engine::TypeInfo* type = engine::FindType(typeName_);
    if (!type) return nullptr;
    for (engine::Component* c : engine::World::Get().FindComponents<engine::Component>(true))
        if (c->type().IsA(*type) && !c->object().IsTemplate()) {
            cached_ = c;
            return c;
        }
    return nullptr;
}

std::string Peer::Text(std::string_view field, std::string fallback) {
    engine::Component* c = Get();
    if (!c) return fallback;
    const engine::FieldInfo* f = FindField(c->type(), field);
    return f && f->format ? f->format(*c) : fallback;
}

float Peer::Float(std::string_view field, float fallback) {
    const std::string text = Text(field);
    // Empty text counts as absent, whether the peer, the field or its formatter is missing.
    if (text.empty()) return fallback;
    try {
        return std::stof(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

int Peer::Int(std::string_view field, int fallback) {
    // The cast drops the fraction: "2.9" reads as 2.
    return static_cast<int>(Float(field, static_cast<float>(fallback)));
}

bool Peer::Bool(std::string_view field, bool fallback) {
    const std::string text = Text(field);
    if (text.empty()) return fallback;
    return text == "true" || text == "1";
}

bool Peer::Call(std::string_view operation, engine::Value argument) {
    engine::Component* c = Get();
    // False means nothing was called; true says only that the call was made.
    if (!c || !c->HasOperation(operation)) return false;
    c->Call(operation, std::move(argument));
    return true;
}

bool Peer::StartRoutine(std::string_view operation) {
    engine::Component* c = Get();
    if (!c || !c->HasOperation(operation)) return false;
    c->StartRoutine(operation);
    return true;
}

engine::Component* Peer::On(engine::Object& object, std::string_view typeName) {
    const engine::TypeInfo* type = engine::FindType(typeName);
    return type ? object.Get(*type) : nullptr;
}

} // namespace battle
