/*
 * Keeps the process-wide table of component types and answers questions about them. RegisterType
 * fills the table, and both FindType overloads and AllTypes read it. Lookups of fields and
 * operations climb from a type through its base chain, so a base's declarations serve its derived
 * types too. OperationReach uses the same climb to record calls under the type that declares them,
 * while ResolvePath turns the paths held by reference fields into objects.
 */
#include "engine/scene/Type.h"

#include "engine/scene/World.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {
// byName owns the descriptions and byId only points at them. Each TypeInfo has its own heap block,
// so its address survives growth of the maps. std::less<> lets a string_view be looked up without
// building a string.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byId;
};
Registry& TheRegistry() {
    // Built on first call, so registration during static initialisation finds it ready.
    static Registry registry;
    return registry;
}
} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    // The nearest declaration wins: a field of the same name in a base is hidden.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& o : t->operations)
            if (o.name == operation) return &o;
    return nullptr;
}

// Compares addresses, which works because a type has one TypeInfo. A type counts as itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out = base ? base->AllFields() : std::vector<const FieldInfo*>{};
    for (auto& f : fields)
        out.push_back(&f);
    return out;
}

std::vector<const OperationInfo*> TypeInfo::AllOperations() const {
    std::vector<const OperationInfo*> out =
        base ? base->AllOperations() : std::vector<const OperationInfo*>{};
    for (auto& o : operations)
        out.push_back(&o);
    return out;
}

TypeInfo& RegisterType(std::type_index id, std::string name,
                       std::function<std::unique_ptr<Component>()> create) {
    auto& r = TheRegistry();
    Require(!r.byName.contains(name), "component type {} is registered twice", name);
    auto info = std::make_unique<TypeInfo>();
    // Copied, not moved, since the name is still needed as the map key below.
    info->name = name;
    info->id = id;
    info->create = std::move(create);
    TypeInfo* raw = info.get();
    r.byName.emplace(std::move(name), std::move(info));
    r.byId[id] = raw;
    return *raw;
}

const TypeInfo* FindType(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* FindType(std::type_index id) {
    auto& r = TheRegistry();
    auto it = r.byId.find(id);
    return it == r.byId.end() ? nullptr : it->second;
}

void OperationReach::Note(const TypeInfo& type, std::string_view operation) {
    for (const TypeInfo* t = &type; t; t = t->base)
        for (auto& o : t->operations)
            if (o.name == operation) {
                // Stored under the declaring type t, the key Reached is asked with. An unknown
                // name records nothing.
                byType.emplace(t, o.name);
                return;
            }
}

bool OperationReach::Reached(const TypeInfo& declaring, std::string_view operation) const {
    return byName.contains(operation) || byType.contains({&declaring, std::string(operation)});
}

OperationReach& Reach() {
    static OperationReach reach;
    return reach;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : TheRegistry().byName)
        out.push_back(info.get());
    return out;
}

Object* ResolvePath(Object& from, std::string_view path) {
    if (path.empty()) return nullptr;
    if (path == ".") return &from;
    if (path[0] == '/') {
        path.remove_prefix(1);
        size_t slash = path.find('/');
        // "/Root/d" gives rootName "Root" and rest "d"; "/Root" has an empty rest and means the
        // root itself.
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
        // The topmost ancestor counts as a root too, so that templates can name their own root.
        Object* top = &from;
        while (top->Parent())
            top = top->Parent();
        if (top->Name() == rootName) return rest.empty() ? top : top->Find(rest);
        if (Scene* scene = from.GetScene())
            for (auto& root : scene->Roots())
                if (root->Name() == rootName) return rest.empty() ? root.get() : root->Find(rest);
        return nullptr;
    }
    return from.Find(path);
}

} // namespace engine
