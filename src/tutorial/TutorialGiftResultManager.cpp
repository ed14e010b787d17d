/*
 * Turns the number a clip sends into a sound effect key and plays it.
 */
#include "tutorial/TutorialGiftResultManager.h"

#include "data/Enums.h"
#include "shell/audio/AudioManager.h"

namespace tutorial {

void TutorialGiftResultManager::OnSoundPlay(int key) {
    shell::AudioManager::Play(static_cast<data::SFXKeyEnumData>(key));
}

} // namespace tutorial
