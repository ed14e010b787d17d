#pragma once
/// OpeningManager: the opening story of a new player: six illustrated pages, each with a detail
/// pop-up, and a start button that marks the story as watched.

#include "engine/scene/Component.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/Type.h"

#include <vector>

namespace shell {

class OpeningManager : public engine::Component {
public:
    static void Describe(engine::Type<OpeningManager>& type) {
        type.Child("openingT", &OpeningManager::openingT, "Opening");
        type.Field("popups", &OpeningManager::popups);
        type.Operation("OnShowPopup", &OpeningManager::OnShowPopup);
        type.Operation("OnHidePopup", &OpeningManager::OnHidePopup);
        type.Operation("OnStartGame", &OpeningManager::OnStartGame);
    }

    static inline engine::Ref<OpeningManager> instance;

    engine::Ref<engine::Object> openingT;
    std::vector<engine::Ref<engine::Object>> popups;

    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnShowPopup(int popupIdx);
    void OnHidePopup(int popupIdx);
    void OnStartGame();

private:
    bool isStarting_ = false;
};

} // namespace shell
