/*
 * Runs the touch flow of the lobby's characters. OnCallMenuFunc takes a touch and either moves the
 * selection and calls SetAndShowBbsMessage, or passes a repeated touch to OnMoveScene.
 * SetAndShowBbsMessage fills and places the bubble, then schedules HideBbs. isSelected and
 * activatedIdx hold the selection between touches, and isSceneChangeMode lets one scene change
 * through after Start.
 */
#include "shell/lobby/LobbyManager.h"

#include "common/VexilUtil.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "shell/TextKey.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"

#include <algorithm>
#include <fmt/format.h>

namespace shell {

using common::VexilUtil;

void LobbyManager::Awake() {
    // The four lists share one index, so unequal lengths stop the set-up here; Character later
    // checks an index against characters alone before it is used on the others.
    if (scenes.size() != characters.size() || startIDs.size() != characters.size() ||
        endIDs.size() != characters.size())
        throw engine::Error(fmt::format("{}: {} characters need as many scenes and line ranges",
                                        object().Path(), characters.size()));
    bbsObj->SetActive(false);
}

void LobbyManager::Start() {
    isSelected = false;
    isSceneChangeMode = false;
    if (onLobbyStart) onLobbyStart();
}

engine::Object& LobbyManager::Character(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(characters.size()))
        throw engine::Error(fmt::format("no lobby character {}", idx));
    return *characters[idx];
}

void LobbyManager::SetSelected(engine::Object& character, bool selected) {
    if (auto* animator = character.Get<engine::Animator>();
        animator && animator->HasParameter(transitionParamName))
        animator->SetBool(transitionParamName, selected);
}

void LobbyManager::OnCallMenuFunc(int idx) {
    auto& character = Character(idx);
    // Drops the hide still pending from the previous line, which would otherwise cut the new
    // bubble short.
    CancelInvoke("HideBbs");
    if (auto* voice = character.Get<engine::AudioSource>()) voice->Play();
    // Hiding the bubble leaves the selection as it is, so the second touch opens the scene even
    // after the line has gone.
    if (isSelected && activatedIdx == idx) {
        OnMoveScene(idx);
        return;
    }
    AudioManager::Play(data::SFXKeyEnumData::OK);
    activatedIdx = idx;
    for (auto& c : characters)
        if (c) SetSelected(*c, false);
    isSelected = true;
    SetSelected(character, true);
    SetAndShowBbsMessage(idx);
}

void LobbyManager::SetAndShowBbsMessage(int idx) {
    Character(idx);
    int start = startIDs[idx], end = endIDs[idx];
    int id = engine::Random::Range(start, end + 1);
    VexilUtil::DebugLog(fmt::format("start: {}, end: {}, randomizedIdx: {}", start, end, id));
    bbsTxt->SetText(TextKey::Description(id));
    PlaceBubbleOver(Character(idx));
    bbsObj->SetActive(true);
    bbsTxt->object().SetActive(true);
    if (bbsAnimator->HasParameter(transitionParamName)) bbsAnimator->SetBool(transitionParamName, true);
    Invoke("HideBbs", static_cast<float>(noInputDelayTime));
}

void LobbyManager::HideBbs() {
    bbsTxt->object().SetActive(false);
    if (bbsAnimator->HasParameter(transitionParamName)) bbsAnimator->SetBool(transitionParamName, false);
}

// The bubble stands over the speaker's head: its anchor is the character's, lifted by the
// character's height. Near a screen edge it slides inwards and only its tail stays over the head,
// so no line is cut off.
void LobbyManager::PlaceBubbleOver(engine::Object& character) {
    auto& bubble = bbsObj->transform;
    auto& figure = character.transform;
    float x = figure.anchoredPosition.x;
    if (auto* parent = bbsObj->Parent(); parent && parent->transform.rect.w > 0) {
        constexpr float kMargin = 16;
        // A parent 1080 wide and a bubble 600 wide leave 224 to either side: a character at 400
        // gets its bubble at 224, and the tail moves 176 to the right to point back at it.
        float room = std::max(0.0f, (parent->transform.rect.w - bubble.sizeDelta.x) / 2 - kMargin);
        x = std::clamp(x, -room, room);
    }
    bubble.SetAnchoredPosition({x, figure.anchoredPosition.y + figure.sizeDelta.y * 0.92f});
    if (auto* tail = bbsObj->Find("tail")) {
        // Keeps the tail's centre at least 40 inside the bubble's edges.
        float reach = std::max(0.0f, bubble.sizeDelta.x / 2 - 40);
        tail->transform.SetAnchoredPosition(
            {std::clamp(figure.anchoredPosition.x - x, -reach, reach), tail->transform.anchoredPosition.y});
    }
}

void LobbyManager::OnMoveScene(int idx) {
    if (isSceneChangeMode) return;
    if (!MgmtScene::instance) {
        VexilUtil::DebugLogError("MgmtScene 인스턴스가 없는 것으로 보아 Loading을 거쳐오지 않은 것이 분명해");
        return;
    }
    // Set only once MgmtScene is known to exist, so a failed attempt does not lock out later ones.
    isSceneChangeMode = true;
    AudioManager::Play(data::SFXKeyEnumData::OK);
    MgmtScene::instance->OnPushHistory(scenes[idx], true);
}

} // namespace shell
