#pragma once
/// MgmtScene: the run-long scene manager. Every screen change goes through it: it keeps the
/// back-stack of scene numbers, fades to black over a loading picture, loads the next scene,
/// switches the music when the new scene's track differs, and fades back in once the new scene
/// can be used. It also owns the back key (the quit dialog on the first three screens, pause and
/// resume in battle; it never pops the stack).

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace shell {

class MgmtScene : public engine::Component {
public:
    static void Describe(engine::Type<MgmtScene>& type) {
        type.Child("loaderBG", &MgmtScene::loaderBG, "LoaderBG");
        type.Child("fadeSprite", &MgmtScene::fadeSprite, "LoaderBG/Fade");
        type.Child("loadingSprite", &MgmtScene::loadingSprite, "LoaderBG/Picture");
        type.Field("transitionSpeed", &MgmtScene::transitionSpeed);
        type.Operation("OnPopHistory", &MgmtScene::OnPopHistory);
        type.Operation("OnClearHistory", &MgmtScene::OnClearHistory);
        type.Operation("OnFadeOutMoveSceneFadeIn", &MgmtScene::OnFadeOutMoveSceneFadeIn);
    }

    static inline engine::Ref<MgmtScene> instance;
    static inline std::vector<int> SCENEHISTORY;

    engine::Ref<engine::Object> loaderBG;
    engine::Ref<engine::ui::Image> fadeSprite, loadingSprite;
    float transitionSpeed = 0.1f;
    float fadeWait = 0.01f;
    bool isEffect = false;
    int activeSceneIdx = 0;

    /// Hooks other folders fill: the tutorial's start and hide for the lobby and settings scenes
    /// (given the current slot's phase), whether the battle background is still loading, and what
    /// the back key does in battle.
    static inline std::function<void(data::SceneEnumData target)> onTutorialHook;
    static inline std::function<bool()> isSceneReady;
    static inline std::function<void()> onBattleBackKey;
    static inline std::function<bool()> isTutorialSkipBoxShown;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPushHistory(int sceneIdx, bool effect);
    static void PushHistory(int sceneIdx);
    static int PopHistory();
    void MoveScene(int sceneIdx);
    void OnPopHistory();
    void OnClearHistory() { ClearHistory(); }
    static void ClearHistory() { SCENEHISTORY.clear(); }
    void OnFadeOutMoveSceneFadeIn(int sceneIdx);
    void OpenApplicationQuitModal();
    /// What the back key does in the active scene.
    void OnBackKey();

    /// Whether a move to `target` changes the music (always for battle).
    bool NeedsMusicSwitch(int target) const;

private:
    engine::Routine CoTransition(int sceneIdx, float step);
    engine::Routine CoFadeIn(float step);
    void SetAlpha(float alpha);
    void OnSceneLoaded(engine::Scene& scene);
};

} // namespace shell
