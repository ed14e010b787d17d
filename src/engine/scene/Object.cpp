/*
 * Keeps the tree of scene objects consistent while nodes are shown, hidden, moved and given
 * components. A parent owns its children and a scene owns its roots, so a move takes the object
 * out of one list, puts it in another and then works out its activity again. Activity flows down
 * the tree through UpdateActivity, which sends OnDisable itself and leaves waking to
 * World::Activate. The cached answers of SubtreeHolds go the other way: a change marks the object
 * and its ancestors stale, and the next question recomputes them.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

// One list shared by all callers, made at the first call. It holds Refs, so a component freed in
// the middle of a round reads as absent.
std::vector<Ref<Component>>& ComponentRounds() {
    static std::vector<Ref<Component>> rounds;
    return rounds;
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children first, so that no child outlives the transform it hangs from.
    children_.clear();
    components_.clear();
}

Object& Object::Child(int index) const {
    if (!(index >= 0 && index < ChildCount())) Fail("{} has no child {}", Path(), index);
    return *children_[index];
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (isTemplate_) return;
    // A root has no parent to ask, so it counts as standing under an active one once it belongs to
    // a scene.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    UpdateActivity(parentActive);
}

void Object::UpdateActivity(bool parentActive) {
    bool now = parentActive && activeSelf_ && !isTemplate_ && !destroyed_;
    // No change here means none below either, so the walk stops; a child that was already hidden
    // keeps its subtree untouched.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& world = World::Get();
    if (now) {
        world.Activate(*this);
        return;
    }
    if (parent_) ++parent_->childrenHidden_;
    // Goes by index and reads the size each time, since an OnDisable may add components and make
    // the vector move. The reference c stays good because the vector holds pointers.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        RoutineScheduler::Get().StopAll(c);
        if (c.enableSent_) {
            c.enableSent_ = false;
            World::RunCallback(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActivity(false);
}

void Object::SetSceneRecursive(Scene* scene, bool isTemplate) {
    scene_ = scene;
    isTemplate_ = isTemplate;
    for (auto& c : children_)
        c->SetSceneRecursive(scene, isTemplate);
}

void Object::MarkHoldsStale() {
    for (Object* o = this; o && !o->holdsStale_; o = o->parent_)
        o->holdsStale_ = true;
}

uint32_t Object::TagBit(std::string_view tag) {
    // The first bits are the step kinds; the tags share the rest by a hash of their name.
    constexpr uint32_t kFirst = 4, kBits = 32 - kFirst;
    uint32_t h = 2166136261u;
    for (char c : tag)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // With 28 bits to share, h % 28 gives 0 to 27 and the tag lands on bit 4 to 31: a remainder of
    // 5 sets bit 9. kTagged is set as well, whatever the tag.
    return kTagged | (1u << (kFirst + h % kBits));
}

// Recomputing goes down only into stale children, since a fresh one answers from its cache. An
// object with an empty tag adds no tag bits.
uint32_t Object::SubtreeHolds() const {
    if (!holdsStale_) return holds_;
    uint32_t holds = tag_.empty() ? 0 : TagBit(tag_);
    for (auto& c : components_) {
        const TypeInfo& type = c->type();
        if (type.fixedUpdate) holds |= kFixedUpdate;
        if (type.update) holds |= kUpdate;
        if (type.lateUpdate) holds |= kLateUpdate;
    }
    uint32_t children = 0;
    for (auto& child : children_)
        children |= child->SubtreeHolds();
    childrenHold_ = children;
    holds_ = holds | children;
    holdsStale_ = false;
    return holds_;
}

void Object::Adopt(std::unique_ptr<Object> child, int index) {
    MarkHoldsStale();
    child->parent_ = this;
    child->SetSceneRecursive(scene_, isTemplate_);
    // ChildCount() is still the count without the child, so an index equal to it appends.
    index = std::clamp(index, 0, ChildCount());
    children_.insert(children_.begin() + index, std::move(child));
}

// Passes ownership to the caller: dropping the result destroys the object with its subtree. scene_
// keeps its old value until the object is placed again.
std::unique_ptr<Object> Object::Detach() {
    if (parent_) {
        parent_->MarkHoldsStale();
        ++parent_->childrenHidden_;
    }
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    Require(it != list.end(), "{} is not where its parent says", name_);
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    Require(!parent || !parent->IsDescendantOf(*this), "{} cannot become its own descendant", name_);
    // Read before Detach, because the world place follows from the parent chain that is about to
    // change.
    Vec3 world = transform.Position();
    float rotation = transform.Rotation();
    Scene* targetScene = parent ? parent->scene_ : scene_;
    std::unique_ptr<Object> self = Detach();
    if (parent) {
        parent->Adopt(std::move(self), parent->ChildCount());
    } else {
        SetSceneRecursive(targetScene, false);
        targetScene->roots_.push_back(std::move(self));
    }
    transform.MarkDirty();
    // Position and rotation are restored, scale is not. A world rotation of 90 under a parent
    // turned by 30 becomes a local rotation of 60.
    if (keepWorldPosition) {
        transform.SetPosition(world);
        float parentRotation = parent ? parent->transform.Rotation() : 0;
        transform.SetLocalRotation(rotation - parentRotation);
    }
    // Comes last, when the object stands in its new place. A move between two active parents
    // leaves the activity as it was, so no callback runs.
    UpdateActivity(parent ? parent->activeInHierarchy_ : scene_ != nullptr && !isTemplate_);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index || from < 0) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Empty parts and "." stay where they are, so an empty path gives the object itself; ".." goes to
// the parent, and above a root the result is nullptr. Among children of the same name the first
// that is not destroyed is taken, with no return to try the others.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == path.npos ? path.npos : slash - start);
        if (part == "..") {
            at = at->parent_;
        } else if (!part.empty() && part != ".") {
            const Object* next = nullptr;
            for (auto& c : at->children_)
                if (c->name_ == part && !c->destroyed_) {
                    next = c.get();
                    break;
                }
            at = next;
        }
        if (slash == path.npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroyed_) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component* Object::Get(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->type_->IsA(type)) return c.get();
    return nullptr;
}

Component& Object::Add(const TypeInfo& type) {
    auto created = type.create();
    Component& c = *created;
    // Set before any callback can run, since callbacks may ask for the object or the type.
    c.object_ = this;
    c.type_ = &type;
    components_.push_back(std::move(created));
    MarkHoldsStale();
    // A component added to a live object starts its life at once.
    if (activeInHierarchy_) {
        c.awoken_ = true;
        World::RunCallback(c, "Awake", [&] { c.Awake(); });
        // Awake may have hidden the object, disabled the component or already led to OnEnable, so
        // all three are asked again.
        if (c.enabled_ && activeInHierarchy_ && !c.enableSent_) {
            c.enableSent_ = true;
            World::RunCallback(c, "OnEnable", [&] { c.OnEnable(); });
        }
        World::Get().QueueStart(c);
    }
    return c;
}

} // namespace engine
