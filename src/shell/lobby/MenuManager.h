#pragma once
/// MenuManager: a two-touch button for an object touched directly: the first touch selects it
/// (and deselects its siblings), the second opens its scene. The siblings come from a shared
/// MenuGOStorage when one is given and lists any.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <vector>

namespace shell {

class MenuManager : public engine::Component {
public:
    static void Describe(engine::Type<MenuManager>& type) {
        type.Field("sceneToMove", &MenuManager::sceneToMove);
        type.Field("transitionParamName", &MenuManager::transitionParamName);
        type.Field("buttons", &MenuManager::buttons);
        type.Field("menuGOStorage", &MenuManager::menuGOStorage);
        type.Operation("OnCallMenuFunc", &MenuManager::OnCallMenuFunc);
        type.Operation("OnPress", &MenuManager::OnPress);
    }

    int sceneToMove = 0;
    std::string transitionParamName;
    bool isSelected = false;
    std::vector<engine::Ref<engine::Object>> buttons;
    /// The object whose MenuGOStorage lists the sibling buttons, when they are kept in one place.
    engine::Ref<engine::Object> menuGOStorage;

    void Start() override;
    void OnCallMenuFunc(int sceneIdx);
    /// A press on the object itself.
    void OnPress() { OnCallMenuFunc(sceneToMove); }

private:
    const std::string& ParamName() const;
};

} // namespace shell
