#include "common/AddressablesManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/Atlas.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace common {

template <>
std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::Object>(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (engine::SceneLoader::HasTemplate(name)) return std::vector<std::string>{name};
    return std::vector<std::string>{};
}
template <>
std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::render::Sprite>(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (engine::render::FindSprite(name)) return std::vector<std::string>{name};
    return std::vector<std::string>{};
}
template <>
std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::AudioClip>(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (engine::AudioDevice::Get().HasClip(name)) return std::vector<std::string>{name};
    return std::vector<std::string>{};
}

template <> const engine::Object* AddressablesManager::LoadAt<engine::Object>(const std::string& location) {
    return engine::SceneLoader::Template(location);
}
template <>
const engine::render::Sprite*
AddressablesManager::LoadAt<engine::render::Sprite>(const std::string& location) {
    return engine::render::FindSprite(location);
}
template <>
const engine::AudioClip* AddressablesManager::LoadAt<engine::AudioClip>(const std::string& location) {
    return engine::AudioDevice::Get().Effect(location);
}

void AddressablesManager::Awake() {
    if (instance) {
        engine::World::Get().Destroy(object());
        return;
    }
    instance = this;
    errorGo = &engine::World::Get().Create("error", &object());
    engine::World::Get().KeepAcrossLoads(object());
}

void AddressablesManager::LoadTemplate(std::string name, TemplateList list) {
    StartRoutine(CoLoadTemplate(std::move(name), std::move(list)));
}

engine::Routine AddressablesManager::CoLoadTemplate(std::string name, TemplateList list) {
    auto locations = Locations<engine::Object>(name);
    co_await engine::NextFrame();
    if (!locations) {
        list->push_back(errorGo.Get());
        co_return;
    }
    if (locations->empty()) co_return;
    auto* loaded = LoadAt<engine::Object>(locations->front());
    co_await engine::NextFrame();
    list->push_back(loaded ? const_cast<engine::Object*>(loaded) : errorGo.Get());
}

void AddressablesManager::SetTemplateLoadList(std::string name, TemplateList list) {
    StartRoutine(CoSetTemplateLoadList(std::move(name), std::move(list)));
}

engine::Routine AddressablesManager::CoSetTemplateLoadList(std::string name, TemplateList list) {
    co_await engine::NextFrame();
    auto* loaded = name.empty() ? nullptr : LoadAt<engine::Object>(name);
    handle = {name, loaded != nullptr};
    list->push_back(loaded ? const_cast<engine::Object*>(loaded) : errorGo.Get());
}

void AddressablesManager::SoundLoad(std::string name, engine::AudioSource& audioSource) {
    StartRoutine(CoSoundLoad(std::move(name), &audioSource));
}

engine::Routine AddressablesManager::CoSoundLoad(std::string name, engine::Ref<engine::AudioSource> source) {
    co_await engine::NextFrame();
    bool found = !name.empty() && engine::AudioDevice::Get().HasClip(name);
    handle = {name, found};
    if (!source) co_return; // the source went with its scene
    if (!found)
        source->object().SetName(errorGo->Name());
    else
        source->SetClip(name);
}

engine::ui::Image* AddressablesManager::Load(std::string name, engine::ui::Image* image) {
    StartRoutine(CoLoad(std::move(name), image));
    return image;
}

engine::Routine AddressablesManager::CoLoad(std::string name, engine::Ref<engine::ui::Image> image) {
    co_await engine::NextFrame();
    sprite = name.empty() ? nullptr : engine::render::FindSprite(name);
    handle = {name, sprite != nullptr};
    if (sprite && image) image->sprite = name;
}

void AddressablesManager::SoundClipLoad(std::string name, engine::AudioClip* clip) {
    StartRoutine(CoSoundClipLoad(std::move(name), clip));
}

engine::Routine AddressablesManager::CoSoundClipLoad(std::string name, engine::AudioClip* clip) {
    co_await engine::NextFrame();
    bool found = !name.empty() && engine::AudioDevice::Get().HasClip(name);
    handle = {name, found};
    if (!found && clip) clip->name = "error";
}

void AddressablesManager::UnLoad() {
    handle = {};
}

} // namespace common
