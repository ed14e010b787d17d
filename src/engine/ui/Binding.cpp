/*
 * Turns binding text into component calls. Fire splits the text with SplitCalls, parses each piece
 * into a Binding and invokes it; Invoke asks Target for the component and makes the call through
 * World::RunCallback. Nothing is cached, so each firing resolves its target against the object
 * tree as it then stands.
 */
#include "engine/ui/Binding.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine::ui {

// "Shop/Panel:ShopManager.OnBuy(2)" is cut at the colon into path "Shop/Panel" and the call, then
// at the bracket into argument 2 and "ShopManager.OnBuy", and last at the dot into type and
// operation. Blank text gives an empty binding, which Invoke ignores.
Binding Binding::Parse(std::string_view text) {
    Binding b;
    std::string t = Trim(text);
    if (t.empty()) return b;
    size_t colon = t.find(':');
    std::string call = t;
    if (colon != std::string::npos) {
        b.path = t.substr(0, colon);
        call = t.substr(colon + 1);
    }
    size_t open = call.find('(');
    std::string head = Trim(call.substr(0, open));
    if (open != std::string::npos) {
        // The last closing bracket ends the argument, so brackets within it are kept.
        size_t close = call.rfind(')');
        Require(close != std::string::npos && close > open, "\"{}\": no closing bracket", text);
        std::string arg = Trim(call.substr(open + 1, close - open - 1));
        if (arg.size() >= 2 && (arg.front() == '"' || arg.front() == '\''))
            b.argument = arg.substr(1, arg.size() - 2);
        else if (!arg.empty())
            b.argument = ParseValue(arg);
    }
    size_t dot = head.rfind('.');
    if (dot != std::string::npos) {
        b.type = head.substr(0, dot);
        head = head.substr(dot + 1);
    }
    Require(!head.empty(), "\"{}\" names no operation", text);
    b.operation = head;
    return b;
}

Component* Binding::Target(Object& from, const Scene* services) const {
    Object* start = &from;
    if (!path.empty()) {
        start = ResolvePath(from, path);
        // A run-long service (a root kept across loads) answers calls from every screen.
        if (!start && path[0] == '/') {
            // For "/Root/Panel/Item" the root name is "Root" and Find gets "Panel/Item"; for plain
            // "/Root" the sizes are equal and the root itself is taken. The first hit wins, since
            // later roots are skipped once start is set.
            std::string_view rest = std::string_view(path).substr(1);
            std::string_view rootName = rest.substr(0, rest.find('/'));
            auto look = [&](const Scene& scene) {
                for (auto& root : scene.Roots())
                    if (!start && root->Name() == rootName)
                        start = rootName.size() == rest.size() ? root.get()
                                                               : root->Find(rest.substr(rootName.size() + 1));
            };
            for (Scene* scene : World::Get().Scenes())
                look(*scene);
            if (services) look(*services);
        }
        if (!start) return nullptr;
    }
    // Only a binding without a path climbs to the parents; with a path the loop ends after the one
    // object.
    for (Object* o = start; o; o = path.empty() ? o->Parent() : nullptr)
        for (auto& c : o->Components())
            if ((type.empty() || c->type().name == type) && c->HasOperation(operation)) return c.get();
    return nullptr;
}

void Binding::Invoke(Object& from, const Value& value) const {
    if (Empty()) return;
    Component* c = Target(from);
    if (!c) {
        LogError("{}: nobody declares {}{}{}", from.Path(), path.empty() ? "" : path + ":",
                 type.empty() ? "" : type + ".", operation);
        return;
    }
    Ref<Component> target(c);
    World::RunCallback(*c, operation.c_str(), [&] { target->Call(operation, argument ? *argument : value); });
}

} // namespace engine::ui

namespace engine::ui {
std::vector<std::string> SplitCalls(std::string_view text) {
    std::vector<std::string> calls;
    std::string current;
    char quote = 0;
    int depth = 0;
    for (char c : text) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ';' && depth == 0) {
            // A semicolon inside quotes or brackets does not split, and blank pieces are dropped:
            // "A('x;y');; B" gives two calls.
            if (!Trim(current).empty()) calls.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (!Trim(current).empty()) calls.push_back(Trim(current));
    return calls;
}

void Fire(Object& from, std::string_view text, const Value& value) {
    if (text.empty()) return;
    Ref<Object> keep(&from);
    for (auto& call : SplitCalls(text)) {
        // A call may close the widget's own dialog; what follows still runs on what is left.
        if (!keep) return;
        // Caught per call, so one that throws does not stop those after it.
        try {
            Binding::Parse(call).Invoke(from, value);
        } catch (const std::exception& e) {
            LogError("{}: {}", from.Path(), e.what());
        }
    }
}
} // namespace engine::ui
