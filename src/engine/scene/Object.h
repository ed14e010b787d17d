#pragma once
/// Object: a node of a scene. It has a name, a tag, an active flag, a transform, components and
/// children (owned, in sibling order). Objects of a template are never active in the hierarchy;
/// their components' operations can still be called.

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
struct TypeInfo;

class Object : public Lifetime {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        MarkHoldsStale();
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs OnEnable or OnDisable of the affected components inside the call, on a real change only.
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Grows whenever a child of this object leaves the hierarchy's active part or this object:
    /// while it stands still, every child that was active still is.
    uint32_t ChildrenHidden() const { return childrenHidden_; }
    Object& Child(int index) const;
    /// Moves this object under `parent` (nullptr: a root of its scene), keeping its world place.
    void SetParent(Object* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// The descendant at a relative path such as "base/txt", or nullptr.
    Object* Find(std::string_view path) const;
    /// The first descendant (depth first) with this name, or nullptr.
    Object* FindDeep(std::string_view name) const;
    /// "Root/Child/Name" from the scene root.
    std::string Path() const;
    bool IsDescendantOf(const Object& ancestor) const;

    template <class T> T* Get() const;
    template <class T> T& Add();
    template <class T> T* GetInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    /// The same, added to the end of `out`.
    template <class T> void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetInParent() const;
    Component* Get(const TypeInfo& type) const;
    Component& Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Calls `call` on each component that `pick` takes, as the object held them when the round
    /// began: one destroyed by an earlier call is passed by, one added meanwhile waits for the next
    /// round. Returns how many were picked. Rounds may nest, and once warm they allocate nothing.
    template <class Pick, class Call> size_t CallComponents(Pick&& pick, Call&& call);

    /// What a tree holds that the frame's walks look for, so that they pass by the parts that hold
    /// none (a unit's drawn limbs, say). A change of children, components or tag makes it stale
    /// for this object and its ancestors only, so a spawn leaves the rest of the scene's answers.
    /// Each tag also sets a bit of its own (tags may share one), so that a search for one tag
    /// passes by the crowds that carry only others.
    enum Holds : uint32_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTagged = 8 };
    uint32_t SubtreeHolds() const;
    /// The same for what the object's children and their trees hold, without the object itself.
    uint32_t ChildrenHold() const {
        SubtreeHolds();
        return childrenHold_;
    }
    static uint32_t TagBit(std::string_view tag);

    Scene* GetScene() const { return scene_; }
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyed() const { return destroyed_; }

    Transform transform{*this};

private:
    friend class World;
    friend class Scene;
    friend struct SceneLoaderAccess;
    template <class T> friend class Type;
    void SetSceneRecursive(Scene* scene, bool isTemplate);
    void UpdateActivity(bool parentActive);
    void Adopt(std::unique_ptr<Object> child, int index);
    std::unique_ptr<Object> Detach();
    /// Whenever an object is stale, so are all its ancestors: the walk up stops at the first one
    /// already stale.
    void MarkHoldsStale();

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable bool holdsStale_ = true;
    mutable uint32_t holds_ = 0;
    mutable uint32_t childrenHold_ = 0;
    uint32_t childrenHidden_ = 0;
};

template <class T> T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& c : children_)
        if (includeInactive || c->activeSelf_)
            if (auto* t = c->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetAllInChildren(out, includeInactive);
    return out;
}

template <class T> void Object::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& c : children_)
        c->GetAllInChildren(out, includeInactive);
}

template <class T> T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->Get<T>()) return t;
    return nullptr;
}

} // namespace engine
