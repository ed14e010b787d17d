/*
 * Gives animation clips two operations: playing an effect by its enum number and deactivating the
 * parent object, if there is one.
 */
#include "shell/audio/AnimEvtManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "shell/audio/AudioManager.h"

namespace shell {

void AnimEvtManager::PlaySound(int sfxKey) {
    AudioManager::Play(static_cast<data::SFXKeyEnumData>(sfxKey));
}

void AnimEvtManager::OnDisableParent() {
    if (engine::Object* parent = object().Parent()) parent->SetActive(false);
}

} // namespace shell
