#pragma once
/// NetworkMarkManager: a small notice on the screens reached with a slot loaded, shown for as long
/// as the device has no network (adverts, the shop's paid goods, the cloud and the daily calendar
/// all need one). The notice is the first child of the component's object.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace shell {

class NetworkMarkManager : public engine::Component {
public:
    static void Describe(engine::Type<NetworkMarkManager>& type) {
        type.Child("txt", &NetworkMarkManager::txt, "msgBox/txt");
        type.Operation("SetTxt", &NetworkMarkManager::SetTxt);
    }

    engine::Object* msgBox = nullptr;
    engine::Ref<engine::ui::Text> txt;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetTxt();
};

} // namespace shell
