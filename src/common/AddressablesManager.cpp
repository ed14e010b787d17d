/*
 * Answers requests for templates, sprites and clips by asking the scene loader, the atlases or the
 * audio device for the name, with the asset type choosing the store through the overloads of Holds
 * and Fetch. The direct loads finish within the call, while the two template routines wait for
 * frames and then append to a list shared with the caller. `handle` is one record for the whole
 * manager, overwritten by each load that reports to it.
 */
#include "common/AddressablesManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Atlas.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace common {

namespace {
// What the baked folder holds under an address, by kind.
bool Holds(const engine::Object*, const std::string& name) {
    // The unnamed pointer only selects the overload; the callers here pass null, so it must not be
    // read.
    return engine::SceneLoader::HasTemplate(name);
}
bool Holds(const engine::render::Sprite*, const std::string& name) {
    return engine::render::FindSprite(name) != nullptr;
}
bool Holds(const engine::AudioSource*, const std::string& name) {
    return engine::AudioDevice::Get().HasClip(name);
}

const engine::Object* Fetch(const engine::Object*, const std::string& location) {
    return engine::SceneLoader::Template(location);
}
const engine::render::Sprite* Fetch(const engine::render::Sprite*, const std::string& location) {
    return engine::render::FindSprite(location);
}

// The name a failed load leaves, when no manager is there to lend its marker's.
constexpr const char* kError = "error";
} // namespace

template <class T>
std::optional<std::vector<std::string>> AddressablesManager::Locations(const std::string& name) {
    // There are three outcomes: no value for an empty name, an empty list for an unknown one, and
    // the name itself as the single location of a known one.
    if (name.empty()) return std::nullopt;
    if (Holds(static_cast<const T*>(nullptr), name)) return std::vector<std::string>{name};
    return std::vector<std::string>{};
}
// The template bodies live in this source file, so each asset type has to be instantiated by hand.
// LoadAsset has no sound clip version, as Fetch has no overload for one.
template std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::Object>(const std::string&);
template std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::render::Sprite>(const std::string&);
template std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::AudioSource>(const std::string&);

template <class T>
engine::Routine AddressablesManager::LoadAsset(std::string name, std::function<void(const T*)> callback) {
    // The baked folder answers at once, so neither step has to wait for a later frame.
    auto locations = Locations<T>(name);
    if (!locations) {
        if (callback) callback(nullptr);
        co_return;
    }
    if (locations->empty()) co_return;
    const T* asset = Fetch(static_cast<const T*>(nullptr), locations->front());
    // The routine is static and can run without a manager. The handle is written before the
    // callback, so the callback can already read it.
    if (instance) instance->handle = {name, asset != nullptr};
    if (callback) callback(asset);
}
template engine::Routine
    AddressablesManager::LoadAsset<engine::Object>(std::string, std::function<void(const engine::Object*)>);
template engine::Routine AddressablesManager::LoadAsset<engine::render::Sprite>(
    std::string, std::function<void(const engine::render::Sprite*)>);

void AddressablesManager::SoundLoad(const std::string& name, engine::AudioSource& source) {
    bool found = Locations<engine::AudioSource>(name).value_or(std::vector<std::string>{}).size() > 0;
    handle = {name, found};
    if (!found) {
        source.object().SetName(errorGo ? errorGo->Name() : kError);
        return;
    }
    source.SetClip(name);
}

engine::ui::Image* AddressablesManager::Load(const std::string& name, engine::ui::Image* image) {
    const bool found =
        Locations<engine::render::Sprite>(name).value_or(std::vector<std::string>{}).size() > 0;
    handle = {name, found};
    sprite = found ? name : std::string();
    // A missing sprite leaves the image as it was; only `sprite` and `handle` tell of the failure.
    if (image && found) image->SetSprite(name);
    return image;
}

void AddressablesManager::SoundClipLoad(const std::string& name, std::string& clipName) {
    bool found = Locations<engine::AudioSource>(name).value_or(std::vector<std::string>{}).size() > 0;
    handle = {name, found};
    if (!found) clipName = kError;
}

void AddressablesManager::UnLoad() {
    handle = {};
}

void AddressablesManager::Awake() {
    // A copy that does not win the claim stops here and creates no error object.
    if (!engine::ClaimKeptInstance(instance, this)) return;
    errorGo = &engine::World::Get().Create("error", &object());
}

void AddressablesManager::LoadTemplate(std::string name, TemplateList list) {
    StartRoutine(CoLoadTemplate(std::move(name), std::move(list)));
}

// Name and list are taken by value because the routine outlives the call that starts it; the
// shared pointer keeps the list alive across the waits.
engine::Routine AddressablesManager::CoLoadTemplate(std::string name, TemplateList list) {
    auto locations = Locations(name);
    co_await engine::NextFrame();
    if (!locations) {
        // An empty name adds its marker after one wait and a found template comes after two, so
        // the order in the list can differ from the order of the calls.
        list->push_back(errorGo.Get());
        co_return;
    }
    if (locations->empty()) co_return;
    auto* loaded = engine::SceneLoader::Template(locations->front());
    co_await engine::NextFrame();
    list->push_back(loaded ? loaded : errorGo.Get());
}

void AddressablesManager::SetTemplateLoadList(std::string name, TemplateList list) {
    StartRoutine(CoSetTemplateLoadList(std::move(name), std::move(list)));
}

engine::Routine AddressablesManager::CoSetTemplateLoadList(std::string name, TemplateList list) {
    co_await engine::NextFrame();
    auto* loaded = name.empty() ? nullptr : engine::SceneLoader::Template(name);
    // Written after the wait, so with several of these loads running the handle describes the one
    // that finished last.
    handle = {name, loaded != nullptr};
    list->push_back(loaded ? loaded : errorGo.Get());
}

} // namespace common
