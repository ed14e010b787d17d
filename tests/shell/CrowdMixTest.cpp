// Forty gunshots within a second over the battle music, at full volume, through the real mixer and
// recorded by SDL's disk audio driver: the sum stays under full scale and the music is still heard.
#include "app/Application.h"
#include "data/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/audio/AudioManager.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The default of -200 dB stands for an empty or wholly silent stretch, whose logarithm would
// otherwise be minus infinity.
struct Stretch {
    double rmsDb = -200, peak = 0;
    int pinned = 0;
};

// Both channels are measured as one run of samples, with full scale as 1. A steady 16384 is 0.5,
// its power 0.25, so about -6 dB.
Stretch Measure(const std::vector<int16_t>& samples, size_t from, size_t to) {
    Stretch s;
    double power = 0;
    // A stretch may end past the recording. If it also starts past it, the loop does not run and
    // the test before the division keeps the unsigned difference from wrapping.
    to = std::min(to, samples.size());
    for (size_t i = from; i < to; ++i) {
        double x = samples[i] / 32768.0;
        power += x * x;
        s.peak = std::max(s.peak, std::fabs(x));
        // Counts samples that sit on either limit of the 16-bit range, where a clipped sum would
        // end up.
        s.pinned += samples[i] >= 32767 || samples[i] <= -32768;
    }
    if (to > from && power > 0) s.rmsDb = 10 * std::log10(power / double(to - from));
    return s;
}

} // namespace

TEST(CrowdMix, FortyGunsNeitherClipNorDrownTheMusic) {
    const fs::path folder = fs::temp_directory_path() / ("kv-crowd-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path recording = folder / "mix.raw";
    // SDL reads both variables when it opens its audio, so they are set before the application
    // starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    app::Options options;
    options.assets = fs::path(std::getenv("KV_ASSETS"));
    options.userDir = folder / "user";
    options.headless = true;
    app::Application application(options);
    ASSERT_TRUE(application.Start());
    auto& audio = shell::AudioManager::instance;
    for (int frame = 0; frame < 600 && !(audio && !audio->sfxDic.empty()); ++frame)
        application.Frame(1.0f / 60, false);
    ASSERT_TRUE(audio && !audio->sfxDic.empty());

    // Bytes of the recording so far, as 16-bit stereo samples.
    auto recorded = [&] { return static_cast<size_t>(fs::file_size(recording)) / 2; };
    // Stretches of the recording are marked off by real time, so these frames are paced by the
    // clock and a sleep, unlike the loop above, which runs as fast as it can. The callback gets
    // the seconds since the start and may be empty.
    auto play = [&](double seconds, const std::function<void(double)>& each) {
        auto start = std::chrono::steady_clock::now();
        for (double t = 0; t < seconds;
             t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) {
            if (each) each(t);
            application.Frame(1.0f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    };

    audio->BGMSoundVolumeChange(1);
    audio->SFXSoundVolumeChange(1);
    audio->bgmAudio->SetMute(false);
    audio->bgmAudio->SetClip("battle1");
    audio->bgmAudio->SetLoop(true);
    audio->bgmAudio->Play();
    // A second of lead-in keeps the start of the track out of the stretch that is measured as
    // music alone.
    play(1.0, {});
    const size_t musicFrom = recorded();
    play(1.5, {});
    const size_t musicTo = recorded();

    const data::SFXKeyEnumData guns[] = {data::SFXKeyEnumData::InfantryRifleFire,
                                         data::SFXKeyEnumData::MachineGunnerFire,
                                         data::SFXKeyEnumData::TankCatMainGunFire};
    constexpr int kShots = 40;
    std::vector<double> onsets;
    onsets.reserve(kShots);
    // A fixed seed gives the same onsets on each run.
    engine::Random::Seed(3);
    for (int n = 0; n < kShots; ++n)
        onsets.push_back(engine::Random::Range(0.0f, 1.0f));
    // Sorted, the onsets can be fired in order with a single index.
    std::sort(onsets.begin(), onsets.end());
    size_t fired = 0;
    const size_t crowdFrom = recorded();
    // Onsets lie within the first second, and the extra 0.2 leaves time for the last ones. A frame
    // fires every shot that has come due: if one frame is at 0.08 and the next at 0.10, all onsets
    // between go off together.
    play(1.2, [&](double t) {
        while (fired < onsets.size() && onsets[fired] <= t)
            audio->OnSFXBoxSound(guns[fired % 3]), ++fired;
    });
    const size_t crowdTo = recorded();
    // The tail lets the last shots ring out; it counts for the clipping check but not for the
    // crowd's loudness.
    play(0.5, {});
    application.Quit();

    std::vector<int16_t> samples(fs::file_size(recording) / 2);
    std::ifstream(recording, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    Stretch music = Measure(samples, musicFrom, musicTo);
    Stretch crowd = Measure(samples, crowdFrom, crowdTo);
    Stretch all = Measure(samples, musicFrom, samples.size());
    EXPECT_EQ(fired, 40u);
    // -35 dB is an RMS level of about 0.018 of full scale.
    EXPECT_GT(music.rmsDb, -35) << "the music is not heard";
    EXPECT_EQ(all.pinned, 0) << "peak " << 20 * std::log10(all.peak) << " dBFS";
    // Guns and music together, against the music alone: the crowd may stand out, not bury it.
    EXPECT_LT(crowd.rmsDb - music.rmsDb, 12)
        << "crowd " << crowd.rmsDb << " dB, music " << music.rmsDb << " dB";
    std::printf("music %.1f dB RMS, with forty guns %.1f dB RMS, peak %.1f dBFS\n", music.rmsDb, crowd.rmsDb,
                20 * std::log10(all.peak));
    EXPECT_EQ(engine::ErrorCount(), 0);
    fs::remove_all(folder);
}
