/*
 * Plays generated sounds through AudioSource components and the shared AudioDevice, and checks
 * what each source reports while playback runs in real time. Before each test the fixture writes
 * two WAV files into a folder of its own, makes it the asset root and registers the audio
 * components; afterwards it expects no logged errors and deletes the folder. A test then creates
 * sources on new World objects, gives them clips by name and plays them. Where a clip has to run
 * out, the test sleeps longer than the clip lasts.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Register.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit tone of the given length.
void WriteWav(const fs::path& path, float seconds) {
    const uint32_t rate = 22050;
    // The fraction is cut off: 0.1 s gives 2205 samples and 3 s gives 66150.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> data(samples);
    // The sign flips every 25 samples, so one full wave takes 50 and the tone is 22050 / 50 = 441
    // Hz.
    for (uint32_t i = 0; i < samples; ++i)
        data[i] = static_cast<int16_t>((i / 25) % 2 ? 3000 : -3000);
    // An ofstream does not create missing folders, so they must exist before the file is opened.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the bytes as they lie in memory, which matches the little-endian WAV
    // format only on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes per sample. The 0.1 s clip gives 36 + 4410 = 4446.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples) * 2);
}

struct Audio : ::testing::Test {
    fs::path root;
    void SetUp() override {
        // The process id keeps test processes that run side by side from deleting each other's
        // files.
        root = fs::temp_directory_path() / ("kv_audio_" + std::to_string(getpid()));
        WriteWav(root / "Sounds" / "click.wav", 0.1f);
        // This clip lies one folder deeper, yet the tests ask for it as plain "theme", so lookup
        // by bare name is covered too.
        WriteWav(root / "Sounds" / "bgm" / "theme.wav", 3.0f);
        Assets::SetRoot(root);
        RegisterAudioComponents();
    }
    void TearDown() override {
        // A test that provokes an error on purpose has to reset the count before it ends, or it
        // fails here.
        EXPECT_EQ(ErrorCount(), 0);
        fs::remove_all(root);
    }
    AudioSource& Source(const std::string& name) { return World::Get().Create(name).Add<AudioSource>(); }
};

TEST_F(Audio, WithoutASoundDevicePlaysOnInSilence) {
    // A driver that cannot open stands for a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    // SDL reads the driver variable when its audio starts up, so it is set before the first source
    // exists.
    auto& s = Source("s");
    s.SetClip("theme");
    s.Play();
    EXPECT_TRUE(AudioDevice::Get().IsOpen());
    EXPECT_TRUE(AudioDevice::Get().IsSilent());
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.ClipLength(), 3.0f, 0.01f);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(Audio, APlayWaitingForItsClipStartsWhenTheClipArrives) {
    auto& s = Source("s");
    // With no clip yet, the request is only remembered; SetClip below has to start it without a
    // second Play.
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.SetClip("theme");
    EXPECT_TRUE(s.IsPlaying());
    // A clip set without a waiting play stays quiet.
    auto& quiet = Source("quiet");
    quiet.SetClip("theme");
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST_F(Audio, VolumeIsCappedMuteKeepsPlayingPauseAndHideStop) {
    auto& s = Source("s");
    s.SetClip("theme");
    // 16/15 is about 1.07 and must read back as 1; the -1 below must read back as 0.
    s.SetVolume(16.0f / 15);
    EXPECT_FLOAT_EQ(s.Volume(), 1);
    s.SetVolume(-1);
    EXPECT_FLOAT_EQ(s.Volume(), 0);
    s.Play();
    s.SetMute(true);
    EXPECT_TRUE(s.IsPlaying());
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    s.Resume();
    EXPECT_TRUE(s.IsPlaying());
    // Hiding the object has to end playback just as a direct stop would.
    s.object().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(Audio, EffectsOverlapBeyondThePoolAndEndOnTheirOwn) {
    std::vector<AudioSource*> sources;
    // All forty are started without a pause, so a device that refused a source or cut off an older
    // one to make room would fail the checks below.
    for (int i = 0; i < 40; ++i) {
        auto& s = Source("fx" + std::to_string(i));
        s.SetClip(i == 0 ? "click" : "theme");
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        sources.push_back(&s);
    }
    // The short click may already be over on a busy machine; the long ones all still sound.
    for (std::size_t i = 1; i < sources.size(); ++i)
        EXPECT_TRUE(sources[i]->IsPlaying());
    EXPECT_GE(AudioDevice::Get().ChannelCount(), 40);
    // The short one runs out by itself; looping keeps a clip going.
    SDL_Delay(400);
    // 400 ms is well past the 100 ms clip, so the source must notice the end without a Stop call.
    EXPECT_FALSE(sources[0]->IsPlaying());
    sources[1]->Stop();
    sources[1]->SetClip("click");
    sources[1]->SetLoop(true);
    sources[1]->Play();
    // Three times the length of the clip: without the loop it would have ended long before.
    SDL_Delay(300);
    EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST_F(Audio, OneMusicSourceSoundsAtATime) {
    auto& a = Source("bgmA");
    auto& b = Source("bgmB");
    a.SetMusic(true);
    b.SetMusic(true);
    a.SetClip("theme");
    b.SetClip("theme");
    a.SetLoop(true);
    a.Play(0.05f);
    EXPECT_TRUE(a.IsPlaying());
    AudioDevice::Get().SetMasterVolume(AudioBus::Music, 0.5f);
    // Starting b has to end a, although a loops and would never run out by itself.
    b.Play();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(a.IsPlaying());
    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(Audio, AnEffectAWholeSceneWentWithoutIsLetGoAndReadAgainWhenPlayed) {
    auto& device = AudioDevice::Get();
    auto& click = Source("click");
    auto& theme = Source("theme");
    click.SetClip("click");
    theme.SetClip("theme");
    click.Play();
    theme.Play();
    SDL_Delay(300); // the click is over, the three seconds of the other are not
    ASSERT_FALSE(click.IsPlaying());
    ASSERT_TRUE(theme.IsPlaying());
    device.BeginScene(); // both were played in the scene that ends
    EXPECT_TRUE(device.Holds("click"));
    EXPECT_TRUE(device.Holds("theme"));
    device.BeginScene(); // neither was asked for since; only the one still sounding stays
    EXPECT_FALSE(device.Holds("click"));
    EXPECT_TRUE(device.Holds("theme"));
    EXPECT_TRUE(theme.IsPlaying());
    // The source still knows its clip by name, so playing it makes the device load the dropped
    // sound again.
    click.Play();
    EXPECT_TRUE(device.Holds("click"));
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_NEAR(click.ClipLength(), 0.1f, 0.01f);
}

TEST_F(Audio, AnUnknownClipIsAnError) {
    auto& s = Source("s");
    s.SetClip("nothing");
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // SetClip and Play together may log only one error for the missing clip.
    EXPECT_EQ(ErrorCount(), 1);
    ResetErrorCount();
}

} // namespace
