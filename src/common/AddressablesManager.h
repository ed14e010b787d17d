#pragma once
/// AddressablesManager: loads layout templates, sprites and sound clips by address name and hands
/// them to the caller. Nothing is cached here: each call asks again. A failed template load stands
/// as the child object "error", which callers test for by name; a failed sound renames its source's
/// object "error".

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
namespace render {
struct Sprite;
}
namespace ui {
class Image;
}
} // namespace engine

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
    /// The sprite the last Load delivered (its name; empty when that load failed).
    std::string sprite;

    using TemplateList = std::shared_ptr<std::vector<engine::Object*>>;

    void Awake() override;

    /// Appends the template to `list` (or "error") once it has loaded; an address with no
    /// template adds nothing.
    void LoadTemplate(std::string name, TemplateList list);
    /// Appends the template at a known location, or "error", and records the load in `handle`.
    void SetTemplateLoadList(std::string name, TemplateList list);

    /// Where an address can be found: nothing when the lookup itself fails (an empty address),
    /// else the locations, possibly none. T is the kind of asset: a template (engine::Object), a
    /// sprite (engine::render::Sprite) or a sound clip (engine::AudioSource).
    template <class T> static std::optional<std::vector<std::string>> Locations(const std::string& name);
    static std::optional<std::vector<std::string>> Locations(const std::string& name) {
        return Locations<engine::Object>(name);
    }

    /// A routine for the caller to start on its own component: finds the address, loads the asset
    /// and calls back with it, or with nothing when the load fails. An address with no location
    /// calls nobody back; one whose lookup fails calls back with nothing, so that no caller waits
    /// for ever.
    template <class T>
    static engine::Routine LoadAsset(std::string name, std::function<void(const T*)> callback);

    /// Loads the clip into the source, whose object is renamed "error" when the clip is missing.
    void SoundLoad(const std::string& name, engine::AudioSource& source);
    /// Loads a sprite; `image`, when given, shows it once it arrives. Returns `image` at once.
    engine::ui::Image* Load(const std::string& name, engine::ui::Image* image);
    /// Loads a clip only to learn whether it is there: `clipName` becomes "error" when it is not.
    void SoundClipLoad(const std::string& name, std::string& clipName);
    /// Lets go of the last load.
    void UnLoad();

private:
    engine::Routine CoLoadTemplate(std::string name, TemplateList list);
    engine::Routine CoSetTemplateLoadList(std::string name, TemplateList list);
};

} // namespace common
