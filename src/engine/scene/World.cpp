/*
 * Drives objects and components from creation through Awake, OnEnable, Start and the step
 * callbacks to removal. New, copied and loaded trees are woken through Object::UpdateActivity, and
 * Activate queues their components for RunStarts; CollectActive leaves out those not yet started.
 * Destroy sends the last callbacks at once but leaves the freeing to ProcessRemovals, so pointers
 * held by a running step stay usable. Scene loads are also requests first, carried out later by
 * ProcessSceneLoads. Callbacks may create, hide or destroy things, so the start and step loops
 * recheck state before each call.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <algorithm>
#include <map>

namespace engine {

// The first live root with the right name decides: if the rest of the path is not found below it,
// later roots of the same name are not tried.
Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& root : roots_)
        if (root->Name() == rootName && !root->IsDestroyed())
            return slash == path.npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

World& World::Get() {
    static World world;
    // The order is fixed, because ActiveScene, KeptScene and TemplateScene pick their scene by
    // index. Build index -1 marks a scene that did not come from the build list.
    if (world.scenes_.empty()) {
        world.scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        world.scenes_.push_back(std::make_unique<Scene>("Kept", -1));
        world.scenes_.push_back(std::make_unique<Scene>("Templates", -1));
    }
    return world;
}

Scene& World::ActiveScene() {
    return *scenes_[0];
}
Scene& World::KeptScene() {
    return *scenes_[1];
}
Scene& World::TemplateScene() {
    return *scenes_[2];
}
// Leaves out the template scene, which keeps templates out of searches, steps and application
// callbacks.
std::array<Scene*, 2> World::Scenes() const {
    return {scenes_[0].get(), scenes_[1].get()};
}

// One failing component is logged and the caller carries on with the next. Only exceptions derived
// from std::exception are caught.
void World::RunCallback(Component& c, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogError("{}: {} failed: {}", c.Describe(), what, e.what());
    }
}

Object& World::Create(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    // Stays valid after the move below, which hands over the pointer and not the object.
    Object& o = *object;
    if (parent) {
        parent->Adopt(std::move(object), parent->ChildCount());
        o.UpdateActivity(parent->ActiveInHierarchy());
    } else {
        o.scene_ = &ActiveScene();
        ActiveScene().roots_.push_back(std::move(object));
        o.UpdateActivity(true);
    }
    return o;
}

void World::Activate(Object& o) {
    // Goes by index because an Awake may add components and grow the list. The activity test is
    // repeated each round, so a callback that hides the object stops the rest.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        if (!c.awoken_) {
            // Set before the call, so that being activated again from inside Awake does not send
            // it twice. A disabled component still gets Awake, but no OnEnable.
            c.awoken_ = true;
            RunCallback(c, "Awake", [&] { c.Awake(); });
        }
        if (c.enabled_ && o.activeInHierarchy_ && !c.enableSent_) {
            c.enableSent_ = true;
            RunCallback(c, "OnEnable", [&] { c.OnEnable(); });
            QueueStart(c);
        }
    }
    // Children come after the object's own components, so a parent's Awake runs before theirs.
    for (size_t i = 0; i < o.children_.size(); ++i)
        o.children_[i]->UpdateActivity(o.activeInHierarchy_);
}

void World::QueueStart(Component& c) {
    // A component starts once in its life and stands in the queue at most once, however often it
    // is hidden and shown.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void World::Awaken(Object& root) {
    // Starts from inactive, so the whole state is worked out from the parent; a root counts as
    // having an active one.
    root.activeInHierarchy_ = false;
    root.UpdateActivity(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void World::Awaken(Scene& scene) {
    // An Awake may keep its object across loads, which moves that root out of this list: walk a
    // copy, or the root after it would never wake.
    std::vector<Ref<Object>> roots;
    roots.reserve(scene.roots_.size());
    for (auto& root : scene.roots_)
        roots.emplace_back(root.get());
    for (auto& root : roots)
        if (Object* o = root.Get(); o && !o->IsDestroyed()) Awaken(*o);
}

// Owner, cached world values and the fixed-step snapshot are not carried over and stay the copy's
// own. The rect is, which gives the copy a size before the layout next writes it.
static void CopyTransform(Transform& d, const Transform& s) {
    d.SetLocalPosition(s.LocalPosition());
    d.SetLocalRotation(s.LocalRotation());
    d.SetLocalScale(s.LocalScale());
    d.isRect = s.isRect;
    d.anchorMin = s.anchorMin;
    d.anchorMax = s.anchorMax;
    d.pivot = s.pivot;
    d.anchoredPosition = s.anchoredPosition;
    d.sizeDelta = s.sizeDelta;
    d.rect = s.rect;
}

std::unique_ptr<Object> World::CloneTree(const Object& s, std::map<const Object*, Object*>& map) {
    auto d = std::make_unique<Object>(s.Name());
    // Every copied object is entered here, so that Instantiate can later redirect references to
    // it.
    map[&s] = d.get();
    d->SetTag(s.Tag());
    CopyTransform(d->transform, s.transform);
    for (auto& c : s.Components()) {
        if (c->IsAlive() == false) continue;
        Component& copy = d->Add(c->type());
        // Reference fields still point into the original tree after this; Instantiate remaps them
        // once all copies exist.
        for (const FieldInfo* f : c->type().AllFields())
            f->copy(copy, *c);
        copy.SetEnabled(c->enabled());
    }
    for (auto& child : s.Children()) {
        auto childCopy = CloneTree(*child, map);
        d->Adopt(std::move(childCopy), d->ChildCount());
    }
    return d;
}

Object& World::Instantiate(const Object& original, Object* parent, bool keepWorldPosition) {
    std::map<const Object*, Object*> map;
    // With keepWorldPosition the local position is recalculated under the new parent: an original
    // at world x 5 put below a plain parent at x 2 ends with local x 3. Otherwise the local values
    // are kept as copied.
    Vec3 world = original.transform.Position();
    auto clone = CloneTree(original, map);
    // Activity flags are copied only now, so that nothing wakes while the tree is half built.
    for (auto& [from, to] : map)
        to->activeSelf_ = from->activeSelf_;
    auto remap = [&](Object* target) -> Object* {
        auto it = map.find(target);
        // References to objects outside the copied tree keep their target.
        return it == map.end() ? target : it->second;
    };
    for (auto& [from, to] : map)
        for (auto& c : to->components_)
            for (const FieldInfo* f : c->type().AllFields())
                if (f->remap) f->remap(*c, remap);
    Object& o = *clone;
    if (parent) {
        parent->Adopt(std::move(clone), parent->ChildCount());
    } else {
        o.SetSceneRecursive(&ActiveScene(), false);
        ActiveScene().roots_.push_back(std::move(clone));
    }
    o.transform.MarkDirty();
    if (keepWorldPosition) o.transform.SetPosition(world);
    // Comes last, so that an Awake sees the final parent, position and references.
    Awaken(o);
    return o;
}

// The object counts as destroyed at once, but its memory stays until ProcessRemovals. Only the top
// of the tree is queued, because the children go with it.
void World::Destroy(Object& object) {
    if (object.destroyed_) return;
    bool wasActive = object.activeInHierarchy_;
    object.destroyed_ = true;
    // Deactivation goes before destroyAll, while the components are not yet marked destroyed.
    if (wasActive) object.UpdateActivity(false);
    std::function<void(Object&)> destroyAll = [&](Object& o) {
        o.destroyed_ = true;
        for (auto& c : o.components_) {
            RoutineScheduler::Get().StopAll(*c);
            // Components that never woke get no OnDestroy, and neither do those destroyed earlier
            // on their own.
            if (!c->destroyed_ && c->awoken_) RunCallback(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->destroyed_ = true;
        }
        for (auto& child : o.children_)
            destroyAll(*child);
    };
    destroyAll(object);
    removals_.emplace_back(&object);
}

void World::Destroy(Component& c) {
    if (c.destroyed_) return;
    // OnDisable answers an OnEnable that was sent. The flag is cleared first so that it is not
    // sent again from inside the callback.
    if (c.enableSent_) {
        c.enableSent_ = false;
        RunCallback(c, "OnDisable", [&] { c.OnDisable(); });
    }
    RoutineScheduler::Get().StopAll(c);
    if (c.awoken_) RunCallback(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    componentRemovals_.emplace_back(&c);
}

// Moves the whole tree, since a child cannot outlive the root that owns it. An object already kept
// is left alone.
void World::KeepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == &KeptScene()) return;
    // Detach hands over ownership, and self must reach the kept list below or the tree would be
    // freed on return.
    auto self = root->Detach();
    root->SetSceneRecursive(&KeptScene(), false);
    KeptScene().roots_.push_back(std::move(self));
}

static void CollectTagged(const Object& o, std::string_view tag, uint32_t bit, std::vector<Object*>& out) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    // The bits only rule branches out, sparing a walk through trees that cannot hold the tag;
    // CompareTag decides. A bit of 0, used for an empty tag, turns this off.
    if (bit && (o.SubtreeHolds() & bit) != bit) return;
    if (o.CompareTag(tag)) out.push_back(const_cast<Object*>(&o));
    if (bit && (o.ChildrenHold() & bit) != bit) return;
    for (auto& c : o.Children())
        CollectTagged(*c, tag, bit, out);
}

static Object* FirstTagged(const Object& o, std::string_view tag, uint32_t bit) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
    if (bit && (o.SubtreeHolds() & bit) != bit) return nullptr;
    if (o.CompareTag(tag)) return const_cast<Object*>(&o);
    if (bit && (o.ChildrenHold() & bit) != bit) return nullptr;
    for (auto& c : o.Children())
        if (Object* found = FirstTagged(*c, tag, bit)) return found;
    return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
    const uint32_t bit = tag.empty() ? 0 : Object::TagBit(tag);
    for (Scene* s : Scenes())
        for (auto& root : s->Roots())
            if (Object* found = FirstTagged(*root, tag, bit)) return found;
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    FindAllWithTag(tag, out);
    return out;
}

// Empties `out` first, so a caller can reuse one vector between searches. Order is active scene,
// then kept scene, parents before children.
void World::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
    out.clear();
    const uint32_t bit = tag.empty() ? 0 : Object::TagBit(tag);
    for (Scene* s : Scenes())
        for (auto& root : s->Roots())
            CollectTagged(*root, tag, bit, out);
}

static Object* FindActiveByName(const Object& o, std::string_view name) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
    if (o.Name() == name) return const_cast<Object*>(&o);
    for (auto& c : o.Children())
        if (auto* f = FindActiveByName(*c, name)) return f;
    return nullptr;
}

Object* World::Find(std::string_view nameOrPath) const {
    for (Scene* s : Scenes()) {
        // A name with a slash is a path from a root, with or without the leading slash: "/A/B" and
        // "A/B" are the same. A bare name is searched at any depth, among active objects only.
        if (nameOrPath.find('/') != nameOrPath.npos) {
            if (auto* f = s->Find(nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath)) return f;
            continue;
        }
        for (auto& root : s->Roots())
            if (auto* f = FindActiveByName(*root, nameOrPath)) return f;
    }
    return nullptr;
}

void World::SetBuildList(std::vector<std::string> sceneNames) {
    buildList_ = std::move(sceneNames);
}

int World::BuildIndexOf(std::string_view sceneName) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

void World::LoadScene(int buildIndex) {
    // Performed at the end of the frame, so that no callback loses its own object under it.
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->buildIndex = buildIndex;
    // At 0.9 the load is ready to switch, so ProcessRemovals performs it without the extra frame
    // that an asynchronous one waits. A later request replaces one still pending.
    pendingLoad_->progress = 0.9f;
}

// The caller can watch progress and done on the returned object, which is shared with the world.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->buildIndex = buildIndex;
    return pendingLoad_;
}

// Called after each load for as long as the owner lives; entries of vanished owners are dropped at
// the next load.
void World::OnSceneLoaded(Component& owner, std::function<void(Scene&)> callback) {
    sceneLoaded_.push_back({Ref<Component>(&owner), std::move(callback)});
}

void World::UnloadActive() {
    Scene& old = ActiveScene();
    for (auto& root : old.roots_)
        Destroy(*root);
    // Frees the old objects now, before their Scene is replaced.
    ProcessRemovals();
}

void World::ProcessSceneLoads() {
    if (!pendingLoad_) return;
    // An asynchronous load shows some progress for a frame before the switch.
    if (pendingLoad_->progress < 0.9f) {
        pendingLoad_->progress = 0.9f;
        return;
    }
    // Taking the request out first keeps the ProcessRemovals inside UnloadActive from starting the
    // same load again.
    auto load = std::move(pendingLoad_);
    // With three scenes in the build list, 0 to 2 are accepted. The check precedes the unloading,
    // so a bad index leaves the active scene standing.
    Require(load->buildIndex >= 0 && load->buildIndex < static_cast<int>(buildList_.size()),
            "no scene with build index {}", load->buildIndex);
    UnloadActive();
    std::string name = buildList_[load->buildIndex];
    scenes_[0] = std::make_unique<Scene>(name, load->buildIndex);
    if (sceneBuilder) sceneBuilder(*scenes_[0], name);
    Awaken(*scenes_[0]);
    load->progress = 1;
    load->done = true;
    std::erase_if(sceneLoaded_, [](const Listener& l) { return !l.owner; });
    // Walks a copy, because a callback may register another listener and grow the list.
    auto listeners = sceneLoaded_;
    for (auto& l : listeners)
        if (Component* c = l.owner.Get()) RunCallback(*c, "scene loaded", [&] { l.callback(*scenes_[0]); });
}

void World::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the tests below, so that a component hidden before its start can be
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        RunCallback(*c, "Start", [&] { c->Start(); });
    }
    startQueue_.clear();
}

namespace {
// A null `step` takes every type. Otherwise `holds` names the matching bit, and a subtree without
// it is skipped unvisited.
void CollectFrom(const Object& o, std::vector<Component*>& out, bool TypeInfo::*step, uint32_t holds) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed() || (holds && !(o.SubtreeHolds() & holds))) return;
    for (auto& c : o.Components())
        if (c->enabled() && (!step || c->type().*step)) out.push_back(c.get());
    if (holds && !(o.ChildrenHold() & holds)) return; // a unit's limbs, say
    for (auto& child : o.Children())
        CollectFrom(*child, out, step, holds);
}
} // namespace

void World::CollectActive(std::vector<Component*>& out, bool TypeInfo::*step) const {
    const uint32_t holds = step == &TypeInfo::fixedUpdate  ? Object::kFixedUpdate
                           : step == &TypeInfo::update     ? Object::kUpdate
                           : step == &TypeInfo::lateUpdate ? Object::kLateUpdate
                                                           : 0;
    for (Scene* s : Scenes())
        for (auto& root : s->Roots())
            CollectFrom(*root, out, step, holds);
    // Components still waiting for their Start drop out here. This filters all of `out`, including
    // what the caller had in it.
    std::erase_if(out, [](Component* c) { return !c->enabled_ || !c->started_ || c->destroyed_; });
}

void World::ForEachActive(const std::function<void(Component&)>& visit) const {
    std::vector<Component*> list;
    CollectActive(list, nullptr);
    // Holds Refs, not plain pointers, so a component freed by an earlier visit is skipped.
    std::vector<Ref<Component>> snapshot(list.begin(), list.end());
    for (auto& ref : snapshot)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled() && !c->destroyed_) visit(*c);
}

// Objects and components are freed only in ProcessRemovals, so plain pointers stay valid for
// the whole step; one hidden or destroyed by an earlier callback is skipped.
template <class Call> void World::RunStep(bool TypeInfo::*step, const char* what, Call call) {
    // Each nesting depth has a list of its own, so a step run from inside a callback does not
    // overwrite the one being walked.
    if (stepDepth_ >= static_cast<int>(stepLists_.size())) stepLists_.emplace_back();
    std::vector<Component*>& list = stepLists_[static_cast<size_t>(stepDepth_)];
    list.clear();
    CollectActive(list, step);
    ++stepDepth_;
    for (Component* c : list) {
        if (c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            LogError("{}: {} failed: {}", c->Describe(), what, e.what());
        }
    }
    --stepDepth_;
}

void World::FixedUpdate() {
    // Visits only types with a FixedUpdate of their own or from a base below Component; Register
    // works this out from the member's type.
    RunStep(&TypeInfo::fixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}
void World::Update() {
    RunStep(&TypeInfo::update, "Update", [](Component& c) { c.Update(); });
}
void World::LateUpdate() {
    RunStep(&TypeInfo::lateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::ProcessRemovals() {
    // Single components go before whole objects, while their owners are still there to be edited.
    // MarkHoldsStale is needed because the owner's step bits may have counted the removed one.
    for (auto& ref : componentRemovals_) {
        Component* c = ref.Get();
        if (!c) continue;
        Object& owner = *c->object_;
        std::erase_if(owner.components_, [&](auto& p) { return p.get() == c; });
        owner.MarkHoldsStale();
    }
    componentRemovals_.clear();
    // Moved out, so that anything queued while these trees are freed waits in the member for the
    // next call.
    auto removals = std::move(removals_);
    removals_.clear();
    for (auto& ref : removals)
        if (Object* o = ref.Get()) o->Detach(); // the detached tree is freed here
    if (pendingLoad_ && pendingLoad_->progress >= 0.9f) ProcessSceneLoads();
}

void World::Quit() {
    // Sent while everything is still active; only then are the roots switched off. Nothing is
    // freed here.
    ForEachActive([](Component& c) { RunCallback(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    for (Scene* s : Scenes())
        for (auto& root : s->roots_)
            root->UpdateActivity(false);
}

void World::SendApplicationPause(bool paused) {
    ForEachActive(
        [&](Component& c) { RunCallback(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::Clear() {
    // Goes through all three scenes, templates included, unlike Scenes(). The Scene objects
    // themselves stay, so the fixed indexes still work, and so does the build list.
    for (auto& s : scenes_) {
        for (auto& root : s->roots_)
            Destroy(*root);
    }
    ProcessRemovals();
    for (auto& s : scenes_)
        s->roots_.clear();
    startQueue_.clear();
    sceneLoaded_.clear();
    pendingLoad_.reset();
    RoutineScheduler::Get().Clear();
}

} // namespace engine
