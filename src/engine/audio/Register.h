#pragma once
/// Registration of the audio source, and closing of the sound output when the game quits.

namespace engine {
void RegisterAudioComponents();
}
