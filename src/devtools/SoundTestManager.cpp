/*
 * Plays a test effect at random intervals while a slider changes the effect volume, and times two
 * forms of component lookup. Start settles the audio source, hands it to the sound service, starts
 * the endless play loop and shows the current volume. SetSoundVolume then passes slider values to
 * the same service.
 */
#include "devtools/SoundTestManager.h"

#include "common/VexilUtil.h"
#include "engine/contacts/BoxCollider.h"
#include "engine/core/Random.h"
#include "shell/audio/AudioManager.h"

#include <chrono>
#include <fmt/format.h>

namespace devtools {

void SoundTestManager::Describe(engine::Type<SoundTestManager>& type) {
    type.Field("sfxSound", &SoundTestManager::sfxSound);
    type.Field("slider", &SoundTestManager::slider);
    type.Field("text", &SoundTestManager::text);
    type.Field("count", &SoundTestManager::count);
    type.Operation("SetSoundVolume", &SoundTestManager::SetSoundVolume);
    type.Operation("Component", &SoundTestManager::Component);
}

void SoundTestManager::Start() {
    // A source assigned in the inspector takes precedence; otherwise the one on this object is
    // used.
    if (!sfxSound) sfxSound = object().Get<engine::AudioSource>();
    auto* audio = shell::AudioManager::instance.Get();
    if (sfxSound && audio)
        audio->SetSFXSound("OK", *sfxSound); // the button press: a short sound heard clearly at every volume
    StartRoutine(CoSoundLoop());
    // Without a sound service the display shows 0.00, and the loop still runs.
    float volume = audio ? audio->currentVolume.sfxVolume : 0;
    if (slider) slider->value = volume;
    if (text) text->SetText(fmt::format("{:.2f}", volume));
}

engine::Routine SoundTestManager::CoSoundLoop() {
    for (;;) {
        co_await engine::Seconds(2 * engine::Random::Value());
        // A wait that ends while the effect is still sounding starts nothing, so a play is not cut
        // short by the next.
        if (sfxSound && !sfxSound->IsPlaying()) sfxSound->Play();
    }
}

void SoundTestManager::SetSoundVolume(float value) {
    if (text) text->SetText(fmt::format("{:.2f}", value));
    if (auto* audio = shell::AudioManager::instance.Get()) audio->SFXSoundVolumeChange(value);
}

void SoundTestManager::Component() {
    using Clock = std::chrono::steady_clock;
    // Both lookups run count times through this one helper, so their logged times compare
    // directly.
    auto time = [&](const char* label, auto lookup) {
        auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            lookup();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        common::VexilUtil::DebugLog(fmt::format("[{}] {} lookups :: {}ms", label, count, ms));
    };
    const engine::TypeInfo& type = engine::TypeOf<engine::BoxCollider>();
    time("TryGetComponent", [&] {
        if (engine::Component* c = object().Get(type)) found_ += c != nullptr;
    });
    time("GetComponent", [&] { found_ += object().Get<engine::BoxCollider>() != nullptr; });
}

} // namespace devtools
