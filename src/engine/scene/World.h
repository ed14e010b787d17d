#pragma once
/// World: the loaded scenes, the scene kept across loads, and the templates; it runs the
/// components' callbacks in hierarchy order and performs deferred removals and scene loads.

#include "engine/scene/Object.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    /// A root of this scene by path ("Canvas/Panel"), or nullptr.
    Object* Find(std::string_view path) const;

private:
    friend class World;
    friend class Object;
    friend struct SceneLoaderAccess;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> roots_;
};

/// A scene load in progress; progress reaches 1 once the new scene has been built.
struct SceneLoad {
    int buildIndex = -1;
    float progress = 0;
    bool done = false;
};

class World {
public:
    static World& Get();

    Scene& ActiveScene();
    Scene& KeptScene();     // objects kept across loads live here
    Scene& TemplateScene(); // templates: never active in the hierarchy

    /// A new empty object, a root of the active scene or a child of `parent`.
    Object& Create(std::string name, Object* parent = nullptr);
    /// A copy of `original` with its components' declared fields; references into the copied tree
    /// point at the copies. Keeps the original's name. Awake and OnEnable run if it ends up active.
    Object& Instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPosition = false);
    /// Disables, then removes at the end of the frame.
    void Destroy(Object& object);
    void Destroy(Component& component);
    void KeepAcrossLoads(Object& root);

    /// First active object with the tag, in hierarchy order (kept scene last).
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    /// The same into `out` (cleared first), for a list kept from frame to frame.
    void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
    /// First active object with that name anywhere, or the object at a root path.
    Object* Find(std::string_view nameOrPath) const;
    template <class T> T* FindComponent(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const;
    /// The same into `out` (cleared first), for a list kept from frame to frame.
    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;
    /// Every loaded scene in drawing order: the active scene, then the kept one.
    std::array<Scene*, 2> Scenes() const;

    // Scenes by build index.
    void SetBuildList(std::vector<std::string> sceneNames);
    const std::vector<std::string>& BuildList() const { return buildList_; }
    int BuildIndexOf(std::string_view sceneName) const;
    /// Loads at once, replacing the active scene.
    void LoadScene(int buildIndex);
    /// Starts a load that replaces the active scene at the start of a later frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    /// Called after every scene load but the first, with the new scene. Removed with its owner.
    void OnSceneLoaded(Component& owner, std::function<void(Scene&)> callback);
    /// Builds a scene from its file; the engine's loader sets this.
    std::function<void(Scene&, const std::string& sceneName)> sceneBuilder;

    // The frame's phases, called by the engine loop.
    void ProcessSceneLoads();
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void ProcessRemovals();
    /// Sends OnApplicationQuit and disables everything.
    void Quit();
    void SendApplicationPause(bool paused);
    void Clear();

    // Used by objects and the loader.
    void Activate(Object& object); // runs Awake and OnEnable down a tree that became active
    void QueueStart(Component& c);
    static void RunCallback(Component& c, const char* what, const std::function<void()>& call);
    /// After a tree is built and its references resolved: lifecycle for the active parts.
    void Awaken(Object& root);
    void Awaken(Scene& scene);

private:
    static std::unique_ptr<Object> CloneTree(const Object& source, std::map<const Object*, Object*>& copies);
    void ForEachActive(const std::function<void(Component&)>& visit) const;
    /// The started, enabled components of active objects, in tree order; with `step`, only the
    /// types that have that callback of their own.
    void CollectActive(std::vector<Component*>& out, bool TypeInfo::*step) const;
    template <class Call> void RunStep(bool TypeInfo::*step, const char* what, Call call);
    void UnloadActive();
    std::vector<std::unique_ptr<Scene>> scenes_; // [0] active, [1] kept, [2] templates
    std::vector<std::string> buildList_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> removals_;
    std::vector<Ref<Component>> componentRemovals_;
    struct Listener {
        Ref<Component> owner;
        std::function<void(Scene&)> callback;
    };
    std::vector<Listener> sceneLoaded_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    bool firstLoadDone_ = false;
    // Reused lists of the components a step visits, one per nesting depth, so that a frame
    // allocates nothing for them once warm.
    std::vector<std::vector<Component*>> stepLists_;
    int stepDepth_ = 0;
};

template <class T> T* World::FindComponent(bool includeInactive) const {
    for (Scene* s : Scenes())
        for (auto& root : s->Roots())
            if (auto* t = root->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    FindComponents(out, includeInactive);
    return out;
}

template <class T> void World::FindComponents(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (Scene* s : Scenes())
        for (auto& root : s->Roots())
            root->GetAllInChildren(out, includeInactive);
}

} // namespace engine
