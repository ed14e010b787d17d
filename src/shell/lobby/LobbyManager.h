#pragma once
/// LobbyManager: the headquarters' characters and their speech bubble. A first touch on a
/// character selects it and lets it say one of its lines; a second touch on the same character
/// opens the screen it stands for. Per character the scene gives the object, the scene it leads
/// to and the range of Description rows it may say.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"

#include <functional>
#include <string>
#include <vector>

namespace shell {

class LobbyManager : public engine::Component {
public:
    static void Describe(engine::Type<LobbyManager>& type) {
        type.Field("characters", &LobbyManager::characters);
        type.Field("scenes", &LobbyManager::scenes);
        type.Field("transitionParamName", &LobbyManager::transitionParamName);
        type.Field("startIDs", &LobbyManager::startIDs);
        type.Field("endIDs", &LobbyManager::endIDs);
        type.Field("noInputDelayTime", &LobbyManager::noInputDelayTime);
        type.Child("bbsObj", &LobbyManager::bbsObj, "bbs");
        type.Child("bbsAnimator", &LobbyManager::bbsAnimator, "bbs");
        type.Child("bbsTxt", &LobbyManager::bbsTxt, "bbs/txt");
        type.Operation("OnCallMenuFunc", &LobbyManager::OnCallMenuFunc);
        type.Operation("OnMoveScene", &LobbyManager::OnMoveScene);
        type.Operation("SetAndShowBbsMessage", &LobbyManager::SetAndShowBbsMessage);
        type.Operation("HideBbs", &LobbyManager::HideBbs);
    }

    /// Set by the older tutorial: starts its lobby section when the lobby starts.
    static inline std::function<void()> onLobbyStart;

    // Scene set-up, one entry per character index.
    std::vector<engine::Ref<engine::Object>> characters;
    std::vector<int> scenes;
    std::vector<int> startIDs, endIDs;
    std::string transitionParamName = "selected";
    int noInputDelayTime = 3;

    engine::Ref<engine::Object> bbsObj;
    engine::Ref<engine::Animator> bbsAnimator;
    engine::Ref<engine::ui::Text> bbsTxt;

    bool isSelected = false;
    bool isSceneChangeMode = true; // until the lobby starts, touches open nothing
    int activatedIdx = -1;

    void Awake() override;
    void Start() override;

    void OnCallMenuFunc(int idx);
    void OnMoveScene(int idx);
    void SetAndShowBbsMessage(int idx);
    void HideBbs();

private:
    engine::Object& Character(int idx) const;
    void SetSelected(engine::Object& character, bool selected);
    void PlaceBubbleOver(engine::Object& character);
};

} // namespace shell
