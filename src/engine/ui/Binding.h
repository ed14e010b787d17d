#pragma once
/// Binding: an operation named in a layout ("OnClose", "OnBuy(2)" or "Shop/Panel:ShopManager.OnBuy(2)")
/// and called when a widget fires; several calls go one after the other, split by ";". A bare name goes to
/// the nearest component, from the widget's own object up, that declares the operation; a path picks the
/// object (relative to the widget, or "/Root/..."), and a type picks its component. A root path not found in
/// the widget's own scene is looked for among the roots of the other loaded scenes, the run-long services'.

#include "engine/scene/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Component;
class Scene;
} // namespace engine

namespace engine::ui {

struct Binding {
    std::string path, type, operation;
    std::optional<Value> argument;

    static Binding Parse(std::string_view text);
    bool Empty() const { return operation.empty(); }
    /// The component that would take the call, or nullptr. `services`: a scene whose roots
    /// answer root paths as well (the checker's copy of the run-long services).
    Component* Target(Object& from, const Scene* services = nullptr) const;
    /// Calls it with the written argument, else with `value`; logs an error when nobody declares it.
    void Invoke(Object& from, const Value& value = {}) const;
};

} // namespace engine::ui

namespace engine::ui {
/// The calls of a binding text, in order: "OnTouchTab(0); ../Tab0:RefreshSelectedIdx" is two.
std::vector<std::string> SplitCalls(std::string_view text);
/// Parses and calls each call of a binding written in a layout; an empty text does nothing, a
/// bad one is logged.
void Fire(Object& from, std::string_view binding, const Value& value = {});
} // namespace engine::ui
