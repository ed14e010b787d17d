#include "common/AddressablesManager.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

namespace common {

std::optional<std::vector<std::string>> AddressablesManager::Locations(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (engine::SceneLoader::HasTemplate(name)) return std::vector<std::string>{name};
    return std::vector<std::string>{};
}

void AddressablesManager::Awake() {
    if (!engine::ClaimKeptInstance(instance, this)) return;
    errorGo = &engine::World::Get().Create("error", &object());
}

void AddressablesManager::LoadTemplate(std::string name, TemplateList list) {
    StartRoutine(CoLoadTemplate(std::move(name), std::move(list)));
}

engine::Routine AddressablesManager::CoLoadTemplate(std::string name, TemplateList list) {
    auto locations = Locations(name);
    co_await engine::NextFrame();
    if (!locations) {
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
    handle = {name, loaded != nullptr};
    list->push_back(loaded ? loaded : errorGo.Get());
}

} // namespace common
