#pragma once
/// AddressablesManager: loads assets by address name (layout templates, sprites, sound clips) from
/// the engine's stores and hands them over a frame later, as a streamed load would. Nothing is
/// cached here: each call asks again. A failed template load stands as the child object "error",
/// which callers test for by name.

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace common {

class AddressablesManager : public engine::Component {
public:
    static void Describe(engine::Type<AddressablesManager>&) {}
    static inline engine::Ref<AddressablesManager> instance;

    /// What the last completed load was.
    struct LoadHandle {
        std::string address;
        bool succeeded = false;
    };

    engine::Ref<engine::Object> errorGo;
    LoadHandle handle;
    const engine::render::Sprite* sprite = nullptr;
    engine::AudioClip* audioClip = nullptr;

    using TemplateList = std::shared_ptr<std::vector<engine::Object*>>;

    void Awake() override;

    /// A routine for the caller to start: T is engine::Object (a template), engine::render::Sprite
    /// or engine::AudioClip. Calls back with the asset, or with nullptr when it did not load; an
    /// address with no location calls nobody back.
    template <class T> engine::Routine LoadAsset(std::string name, std::function<void(const T*)> callback);

    /// Appends the template to `list` (or "error") once it has loaded.
    void LoadTemplate(std::string name, TemplateList list);
    /// Gives the source its clip once loaded; a failed load renames the source's object "error".
    void SoundLoad(std::string name, engine::AudioSource& audioSource);
    /// Returns `image` at once; it shows the sprite once loaded.
    engine::ui::Image* Load(std::string name, engine::ui::Image* image);
    void SetTemplateLoadList(std::string name, TemplateList list);
    /// Loads a clip; a failed load renames `audioClip` "error". The clip is not handed back.
    void SoundClipLoad(std::string name, engine::AudioClip* clip);
    /// Forgets the last load; the engine's stores keep their assets for the run.
    void UnLoad();

    /// Where an address can be found: nothing when the lookup itself fails (an empty address),
    /// else the locations, possibly none.
    template <class T> static std::optional<std::vector<std::string>> Locations(const std::string& name);
    /// The asset at a location, or nullptr.
    template <class T> static const T* LoadAt(const std::string& location);

private:
    engine::Routine CoLoadTemplate(std::string name, TemplateList list);
    engine::Routine CoSetTemplateLoadList(std::string name, TemplateList list);
    engine::Routine CoSoundLoad(std::string name, engine::Ref<engine::AudioSource> source);
    engine::Routine CoLoad(std::string name, engine::Ref<engine::ui::Image> image);
    engine::Routine CoSoundClipLoad(std::string name, engine::AudioClip* clip);
};

template <>
std::optional<std::vector<std::string>> AddressablesManager::Locations<engine::Object>(const std::string&);
template <>
std::optional<std::vector<std::string>>
AddressablesManager::Locations<engine::render::Sprite>(const std::string&);
template <>
std::optional<std::vector<std::string>> AddressablesManager::Locations<engine::AudioClip>(const std::string&);
template <> const engine::Object* AddressablesManager::LoadAt<engine::Object>(const std::string&);
template <>
const engine::render::Sprite* AddressablesManager::LoadAt<engine::render::Sprite>(const std::string&);
template <> const engine::AudioClip* AddressablesManager::LoadAt<engine::AudioClip>(const std::string&);

template <class T>
engine::Routine AddressablesManager::LoadAsset(std::string name, std::function<void(const T*)> callback) {
    auto locations = Locations<T>(name);
    co_await engine::NextFrame();
    if (!locations || locations->empty()) co_return;
    const T* asset = LoadAt<T>(locations->front());
    co_await engine::NextFrame();
    if (callback) callback(asset);
}

} // namespace common
