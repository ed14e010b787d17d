#pragma once
/// AddressablesManager: loads layout templates by address name and hands them over a frame
/// later, as a streamed load would. Nothing is cached here: each call asks again. A failed load
/// stands as the child object "error", which callers test for by name.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    using TemplateList = std::shared_ptr<std::vector<engine::Object*>>;

    void Awake() override;

    /// Appends the template to `list` (or "error") once it has loaded; an address with no
    /// template adds nothing.
    void LoadTemplate(std::string name, TemplateList list);
    /// Appends the template at a known location, or "error", and records the load in `handle`.
    void SetTemplateLoadList(std::string name, TemplateList list);

    /// Where an address can be found: nothing when the lookup itself fails (an empty address),
    /// else the locations, possibly none.
    static std::optional<std::vector<std::string>> Locations(const std::string& name);

private:
    engine::Routine CoLoadTemplate(std::string name, TemplateList list);
    engine::Routine CoSetTemplateLoadList(std::string name, TemplateList list);
};

} // namespace common
