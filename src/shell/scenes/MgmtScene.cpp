/*
 * Moves between scenes, keeps the history for going back, and routes the back key. OnPushHistory
 * stores the current scene and OnPopHistory takes the latest one back; both end in MoveScene,
 * which loads directly or through the CoTransition fade. Once a scene has loaded, OnSceneLoaded
 * resets the modal registry, so that dialogs are copied into the new scene's group. Other code
 * plugs in through optional hooks, which are tested before they are called.
 */
#include "shell/scenes/MgmtScene.h"

#include "common/VexilUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/modals/QuitGameManager.h"

#include <fmt/format.h>

namespace shell {

using common::VexilUtil;
using data::SceneEnumData;

void MgmtScene::Awake() {
    engine::ClaimKeptInstance(instance, this);
}

void MgmtScene::Start() {
    if (instance.Get() != this) return;
    engine::World::Get().OnSceneLoaded(*this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void MgmtScene::OnSceneLoaded(engine::Scene& scene) {
    VexilUtil::DebugLog(fmt::format("Scene: [{0}], buildIndex: [{1}]", scene.Name(), scene.BuildIndex()),
                        VexilUtil::BuildType::EDITOR);
    if (ModalManager::instance) ModalManager::instance->SetDefault();
    if (AudioManager::instance) AudioManager::instance->ToggleMuteBGMSFX(false);
}

void MgmtScene::OnPushHistory(int sceneIdx, bool effect) {
    // MoveScene sets activeSceneIdx before the load, so a second request for the same target is
    // dropped while the first is still fading.
    if (sceneIdx == activeSceneIdx) return;
    // Stays set after this move, so going back later fades or not as the last push did.
    isEffect = effect;
    // Stores the scene being left, not the target: going from Lobby to SaveSlot pushes Lobby,
    // which the next pop returns.
    PushHistory(engine::World::Get().ActiveScene().BuildIndex());
    MoveScene(sceneIdx);
}

void MgmtScene::PushHistory(int sceneIdx) {
    // The loading screen is never gone back to.
    if (engine::World::Get().ActiveScene().BuildIndex() != static_cast<int>(SceneEnumData::Loading))
        SCENEHISTORY.push_back(sceneIdx);
}

int MgmtScene::PopHistory() {
    if (SCENEHISTORY.empty()) return -1;
    int top = SCENEHISTORY.back();
    SCENEHISTORY.pop_back();
    return top;
}

void MgmtScene::MoveScene(int sceneIdx) {
    activeSceneIdx = sceneIdx;
    if (isEffect)
        StartRoutine(CoTransition(sceneIdx, transitionSpeed));
    else
        engine::World::Get().LoadScene(sceneIdx);
}

void MgmtScene::OnPopHistory() {
    activeSceneIdx = PopHistory();
    if (activeSceneIdx == -1) {
        VexilUtil::DebugLog("History에 남아있는 이력이 없어요");
        return;
    }
    MoveScene(activeSceneIdx);
}

void MgmtScene::OnFadeOutMoveSceneFadeIn(int sceneIdx) {
    StartRoutine(CoTransition(sceneIdx, transitionSpeed));
}

bool MgmtScene::NeedsMusicSwitch(int target) const {
    // Battle always switches. Other scenes do so only if their first clip differs from the one
    // playing, so a shared track runs on without a break.
    if (target == static_cast<int>(SceneEnumData::Battle)) return true;
    auto* audio = AudioManager::instance.Get();
    if (!audio || !audio->bgmAudio) return false;
    return audio->bgmAudio->Clip() != audio->FirstSceneClip(static_cast<SceneEnumData>(target));
}

void MgmtScene::SetAlpha(float alpha) {
    fadeSprite->color.a = alpha;
    loadingSprite->color.a = alpha;
}

engine::Routine MgmtScene::CoTransition(int sceneIdx, float step) {
    loaderBG->SetActive(true);
    // Found before the load, so this is the canvas of the scene being left; its touches stop while
    // the cover fades in.
    if (engine::Object* canvas = engine::World::Get().FindWithTag("Canvas"))
        if (auto* raycaster = canvas->Get<engine::ui::GraphicRaycaster>()) raycaster->SetEnabled(false);
    SetAlpha(0);
    // The sprite's alpha is the loop counter, so step must be above 0 or the fade never ends. A
    // step of 0.25 takes four rounds, from 0 to 1.
    while (fadeSprite->color.a < 1) {
        SetAlpha(fadeSprite->color.a + step);
        co_await engine::RealSeconds(fadeWait);
    }
    // Decided once, before the load, so the fade-out and the later fade-in go together. The load
    // itself starts only when the cover is opaque.
    bool switchMusic = NeedsMusicSwitch(sceneIdx);
    auto load = engine::World::Get().LoadSceneAsync(sceneIdx);
    if (switchMusic) AudioManager::instance->BGMFadeOutSound();
    if (onTutorialHook) onTutorialHook(static_cast<SceneEnumData>(sceneIdx));
    co_await engine::Until([load] {
        // A scene takes touches once its UI root exists.
        return load->progress >= 1 && engine::World::Get().FindWithTag("Canvas") != nullptr &&
               (!isSceneReady || isSceneReady());
    });
    if (switchMusic)
        AudioManager::instance->BGMFadeInSound([] { AudioManager::instance->OnSceneBGMSound(); });
    co_await CoFadeIn(step);
}

engine::Routine MgmtScene::CoFadeIn(float step) {
    loaderBG->SetActive(true);
    SetAlpha(1);
    while (fadeSprite->color.a > 0) {
        SetAlpha(fadeSprite->color.a - step);
        co_await engine::RealSeconds(fadeWait);
    }
    loaderBG->SetActive(false);
}

void MgmtScene::OpenApplicationQuitModal() {
    if (!ModalManager::instance) return;
    // Before the first copy this is the template's component, and OnOpenModal then makes the copy.
    // Once the dialog is showing, the same key closes it.
    auto* quit = ModalManager::instance->Current<QuitGameManager>(Modal::QuitGame);
    if (!quit) return;
    if (quit->object().ActiveInHierarchy())
        quit->OnClose();
    else
        quit->OnOpenModal();
}

void MgmtScene::Update() {
    if (instance.Get() == this && engine::Input::BackPressed()) OnBackKey();
}

void MgmtScene::OnBackKey() {
    int index = engine::World::Get().ActiveScene().BuildIndex();
    switch (static_cast<SceneEnumData>(index)) {
    case SceneEnumData::Loading:
    case SceneEnumData::SaveSlot:
        OpenApplicationQuitModal();
        break;
    case SceneEnumData::Lobby:
        // While the tutorial's skip box is up, the back key does nothing here.
        if (!(isTutorialSkipBoxShown && isTutorialSkipBoxShown())) OpenApplicationQuitModal();
        break;
    case SceneEnumData::Battle:
        // Battle handles the key through its own hook; without one, the key is ignored.
        if (onBattleBackKey) onBattleBackKey();
        break;
    default:
        break;
    }
}

} // namespace shell
