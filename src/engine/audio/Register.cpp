/*
 * Registers the audio source type and closes the device in the quit phase; the static flag makes
 * repeated calls do nothing.
 */
#include "engine/audio/Register.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    Register<AudioSource>("AudioSource");
    Engine::Get().AddSystem(Phase::Quit, [] { AudioDevice::Get().Close(); });
}

} // namespace engine
