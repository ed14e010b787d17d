#pragma once
/// Type descriptions: what a component declares about itself for scenes, clips and tools.
///
///     static void Describe(engine::Type<Toast>& type) {
///         type.Field("duration", &Toast::duration);             // set from an attribute
///         type.Field("target", &Toast::target);                  // Ref: a path, resolved after load
///         type.Child("label", &Toast::label, "base/txt");        // a required child, checked at load
///         type.Operation("Close", &Toast::Close);                // callable by name
///     }
///
/// Paths are relative to the component's object; "/Name/..." starts at a root of the same scene,
/// ".." goes up. One declaration serves loading, copying templates, the checker and the inspector.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

struct FieldInfo {
    std::string name;
    bool isReference = false;
    bool isBinding = false;  // text naming an operation to call (a widget's onClick), checked by the tool
    std::string defaultPath; // for children: where to look when no attribute names a path
    std::function<void(Component&, std::string_view)> parse;
    std::function<std::string(const Component&)> format;
    std::function<void(Component&, const Component&)> copy;
    /// Reference fields: set from a path; false when the path finds nothing of the right kind.
    std::function<bool(Component&, std::string_view)> resolve;
    /// Reference fields after a copy: points references into the copied tree at the copies.
    std::function<void(Component&, const std::function<Object*(Object*)>&)> remap;
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, const Value&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index id = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const TypeInfo* base = nullptr;
    // Whether the type has a per-step callback of its own; the frame skips the others.
    bool fixedUpdate = true, update = true, lateUpdate = true;
    // Whether it hears of contacts; pairs of boxes on objects where nobody listens are not tracked.
    bool trigger = true;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    bool IsA(const TypeInfo& other) const;
    /// Every field, the base type's first.
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const OperationInfo*> AllOperations() const;
};

/// Resolves a path from an object: "a/b", "../c", "/Root/d".
Object* ResolvePath(Object& from, std::string_view path);

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T> struct IsRefList : std::false_type {};
template <class T> struct IsRefList<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};

template <class T> T* TargetOn(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, Object>)
        return o;
    else
        return o->Get<T>();
}

template <class A> std::decay_t<A> FromValue(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ValueToInt(v);
    else if constexpr (std::is_same_v<D, float>)
        return ValueToFloat(v);
    else if constexpr (std::is_same_v<D, bool>)
        return ValueToBool(v);
    else if constexpr (std::is_same_v<D, std::string>)
        return ValueToString(v);
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(ValueToInt(v));
    else
        static_assert(sizeof(D) == 0, "operations take int, float, bool, text or an enum");
}
} // namespace detail

template <class T> class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Takes over the fields and operations of a described base class.
    template <class B> Type& Base();

    template <class M> Type& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.copy = [member](Component& d, const Component& s) {
            static_cast<T&>(d).*member = static_cast<const T&>(s).*member;
        };
        if constexpr (detail::IsRef<M>::value) {
            using Target = typename detail::IsRef<M>::Target;
            f.isReference = true;
            f.resolve = [member](Component& c, std::string_view path) {
                Target* t = detail::TargetOn<Target>(ResolvePath(c.object(), path));
                static_cast<T&>(c).*member = t;
                return t != nullptr;
            };
            f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
                M& ref = static_cast<T&>(c).*member;
                if (auto* t = ref.Get()) ref = detail::TargetOn<Target>(map(&ObjectOf(*t)));
            };
            f.format = [member](const Component& c) {
                auto* t = (static_cast<const T&>(c).*member).Get();
                return t ? ObjectOf(*t).Path() : std::string();
            };
        } else if constexpr (detail::IsRefList<M>::value) {
            using Target = typename detail::IsRefList<M>::Target;
            f.isReference = true;
            f.resolve = [member](Component& c, std::string_view paths) {
                M& list = static_cast<T&>(c).*member;
                list.clear();
                bool all = true;
                for (auto& p : SplitList(paths)) {
                    Target* t = detail::TargetOn<Target>(ResolvePath(c.object(), p));
                    all = all && t;
                    list.emplace_back(t);
                }
                return all;
            };
            f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
                for (auto& ref : static_cast<T&>(c).*member)
                    if (auto* t = ref.Get()) ref = detail::TargetOn<Target>(map(&ObjectOf(*t)));
            };
            f.format = [member](const Component& c) {
                std::string out;
                for (auto& ref : static_cast<const T&>(c).*member)
                    out += (out.empty() ? "" : ";") + (ref ? ObjectOf(*ref.Get()).Path() : std::string());
                return out;
            };
        } else {
            f.parse = [member](Component& c, std::string_view text) {
                Codec<M>::Parse(text, static_cast<T&>(c).*member);
            };
            f.format = [member](const Component& c) {
                return Codec<M>::Format(static_cast<const T&>(c).*member);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Text naming an operation that the component calls (see ui/Binding.h); the checker
    /// resolves every one that a layout writes.
    Type& BindingField(std::string name, std::string T::*member) {
        Field(std::move(name), member);
        info_.fields.back().isBinding = true;
        return *this;
    }

    /// A value kept elsewhere in the component (an entry of one of its lists, say), shown and
    /// typed through the two functions. It is not copied with the component: what it shows is.
    Type& Property(std::string name, std::function<std::string(const T&)> get,
                   std::function<void(T&, std::string_view)> set) {
        FieldInfo f;
        f.name = std::move(name);
        f.format = [get](const Component& c) { return get(static_cast<const T&>(c)); };
        f.parse = [set](Component& c, std::string_view text) { set(static_cast<T&>(c), text); };
        f.copy = [](Component&, const Component&) {};
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A reference that must be found at `path` (or where the scene's attribute says).
    template <class M> Type& Child(std::string name, M T::*member, std::string path) {
        Field(std::move(name), member);
        info_.fields.back().defaultPath = std::move(path);
        return *this;
    }

    /// Children that sit below one common path, declared by the rest of their paths ("." is the
    /// common path itself), so that a layout's shared part is written once.
    class ChildrenBelow {
    public:
        ChildrenBelow(Type& type, std::string base) : type_(type), base_(std::move(base)) {}
        template <class M> ChildrenBelow& Child(std::string name, M T::*member, std::string_view rest) {
            type_.Child(std::move(name), member, rest == "." ? base_ : base_ + "/" + std::string(rest));
            return *this;
        }

    private:
        Type& type_;
        std::string base_;
    };
    ChildrenBelow Below(std::string base) { return ChildrenBelow(*this, std::move(base)); }

    template <class R> Type& Operation(std::string name, R (T::*fn)()) {
        info_.operations.push_back({std::move(name), false, [fn](Component& c, const Value&) {
                                        Finish(c, (static_cast<T&>(c).*fn)());
                                    }});
        return *this;
    }
    template <class R, class A> Type& Operation(std::string name, R (T::*fn)(A)) {
        info_.operations.push_back({std::move(name), true, [fn](Component& c, const Value& v) {
                                        Finish(c, (static_cast<T&>(c).*fn)(detail::FromValue<A>(v)));
                                    }});
        return *this;
    }
    template <class A> Type& Operation(std::string name, void (T::*fn)(A)) {
        info_.operations.push_back({std::move(name), true, [fn](Component& c, const Value& v) {
                                        (static_cast<T&>(c).*fn)(detail::FromValue<A>(v));
                                    }});
        return *this;
    }
    Type& Operation(std::string name, void (T::*fn)()) {
        info_.operations.push_back(
            {std::move(name), false, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

private:
    template <class X> static Object& ObjectOf(X& x) {
        if constexpr (std::is_same_v<X, Object>)
            return x;
        else
            return x.object();
    }
    template <class R> static void Finish(Component& c, R&& result) {
        // An operation that returns a routine is started on its component.
        if constexpr (std::is_same_v<std::decay_t<R>, Routine>) c.StartRoutine(std::forward<R>(result));
    }
    TypeInfo& info_;
};

// The registry of component types by name.
TypeInfo& RegisterType(std::type_index id, std::string name,
                       std::function<std::unique_ptr<Component>()> create);
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(std::type_index id);
/// Every registered type, by name.
std::vector<const TypeInfo*> AllTypes();

template <class T>
concept Describable = requires(Type<T>& t) { T::Describe(t); };

template <class T> const TypeInfo& Register(std::string name) {
    if (const TypeInfo* existing = FindType(std::type_index(typeid(T)))) return *existing;
    TypeInfo& info = RegisterType(typeid(T), std::move(name), [] { return std::make_unique<T>(); });
    using Step = void (Component::*)();
    info.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Step>;
    info.update = !std::is_same_v<decltype(&T::Update), Step>;
    info.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Step>;
    info.trigger = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(const Contact&)>;
    if constexpr (Describable<T>) {
        Type<T> type(info);
        T::Describe(type);
    }
    return info;
}

/// The description of T; a type added from code without registration is registered on first use.
template <class T> const TypeInfo& TypeOf() {
    if (const TypeInfo* existing = FindType(std::type_index(typeid(T)))) return *existing;
    return Register<T>(typeid(T).name());
}

template <class T> template <class B> Type<T>& Type<T>::Base() {
    const TypeInfo& base = TypeOf<B>();
    info_.base = &base;
    return *this;
}

template <class T> T& Object::Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
}

/// What the checker has seen calling declared operations: a layout's binding resolved to a
/// component, a clip event, a call by name. The tool lists what nobody reaches.
struct OperationReach {
    std::set<std::pair<const TypeInfo*, std::string>> byType; // the type that declares it
    std::set<std::string, std::less<>> byName;                // any type that declares the name
    /// Notes a call that reached `operation` on a component of type `type` (or its base).
    void Note(const TypeInfo& type, std::string_view operation);
    bool Reached(const TypeInfo& declaring, std::string_view operation) const;
};
OperationReach& Reach();

/// The components picked by the rounds of Object::CallComponents in progress, innermost last.
std::vector<Ref<Component>>& ComponentRounds();

template <class Pick, class Call> size_t Object::CallComponents(Pick&& pick, Call&& call) {
    auto& rounds = ComponentRounds();
    const size_t begin = rounds.size();
    struct Drop {
        std::vector<Ref<Component>>& rounds;
        size_t begin;
        ~Drop() { rounds.resize(begin); }
    } drop{rounds, begin};
    for (auto& c : components_)
        if (pick(*c)) rounds.emplace_back(c.get());
    const size_t end = rounds.size();
    // By index: a nested round may grow the list and move it.
    for (size_t i = begin; i < end; ++i)
        if (Component* c = rounds[i].Get()) call(*c);
    return end - begin;
}

template <class T> T* Object::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

} // namespace engine
