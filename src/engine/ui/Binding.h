#pragma once
/// Binding: an operation named in a layout ("OnClose", "OnBuy(2)" or "Shop/Panel:ShopManager.OnBuy(2)")
/// and called when a widget fires. A bare name goes to the nearest component, from the widget's
/// own object up, that declares the operation; a path picks the object (relative to the widget,
/// or "/Root/..."), and a type picks its component. A root path not found in the widget's own
/// scene is looked for among the roots of the other loaded scenes, the run-long services'.

#include "engine/scene/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
class Component;
} // namespace engine

namespace engine::ui {

struct Binding {
    std::string path, type, operation;
    std::optional<Value> argument;

    static Binding Parse(std::string_view text);
    bool Empty() const { return operation.empty(); }
    /// The component that would take the call, or nullptr.
    Component* Target(Object& from) const;
    /// Calls it with the written argument, else with `value`; logs an error when nobody declares it.
    void Invoke(Object& from, const Value& value = {}) const;
};

} // namespace engine::ui

namespace engine::ui {
/// Parses and calls a binding written in a layout; an empty text does nothing, a bad one is logged.
void Fire(Object& from, std::string_view binding, const Value& value = {});
} // namespace engine::ui
