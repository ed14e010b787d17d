/*
 * Bakes small sound recipes and recorded waves in a scratch folder, then checks the problems
 * reported and the loudness of the files written. The fixture supplies one family and two sounds
 * built on it, and a test may overwrite the sound list before it calls Bake with the effect keys
 * to cover. Files stay in place between bakes of one test, so a later bake sees the earlier
 * outputs unless the test removes them.
 */
#include "SoundBaker.h"
#include "sound/Wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SoundBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kv-sound-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "src/SFX");
        Write("src/SFX/Families.sfx", "family knock\n"
                                      "  attack noise a=0.0005 decay=0.01 hp=3000\n"
                                      "  body   sine f=200>80 decay=0.2\n"
                                      "  tail   pink decay=0.4 lp=800 gain=0.2\n"
                                      "end\n");
        // Gate uses the same family as Door with its own settings. Its level=-4 is meant to land 4
        // dB under the common loudness.
        Write("src/SFX/Sounds.sfx", "sound Door knock\nsound Gate knock pitch=0.7 repeat=2/0.1 level=-4\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    // Makes a new baker for each call, so the only things carried from one bake to the next are
    // the files on disk, and `rendered` counts this call alone.
    std::vector<std::string> Bake(std::vector<std::string> keys, int* rendered = nullptr) {
        SoundBaker baker({root / "src", root / "out", root / "work", std::move(keys), 2, false});
        auto problems = baker.Bake();
        if (rendered) *rendered = baker.rendered;
        return problems;
    }

    fs::path root;
};

// Matches a part of any message, so a test can name just the words that matter. An empty list
// gives false.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

} // namespace

TEST_F(SoundBakerTest, RendersEachKeyOnceAndNamesAKeyWithoutASound) {
    int rendered = 0;
    // Bell has no recipe. It must cost one problem without keeping the other two from being
    // rendered.
    auto problems = Bake({"Door", "Gate", "Bell"}, &rendered);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "SFX/Bell: no sound for this key");
    EXPECT_EQ(rendered, 2);
    auto door = sound::Wave::Read(root / "out/SFX/Door.wav").Measure();
    auto gate = sound::Wave::Read(root / "out/SFX/Gate.wav").Measure();
    EXPECT_NEAR(door.loudness, CommonLoudnessDb, 0.5);
    EXPECT_NEAR(gate.loudness, CommonLoudnessDb - 4, 0.5);
    EXPECT_LE(door.peak, -3.0 + 0.01);

    Bake({"Door", "Gate", "Bell"}, &rendered);
    EXPECT_EQ(rendered, 0) << "outputs newer than their recipes are kept";
}

TEST_F(SoundBakerTest, RefusesBadRecipes) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"sound Door knock\nsound Door knock\n", "given twice"},
        {"sound Door hammer\n", "unknown family hammer"},
        {"sound Door knock body.f=loud\n", "f=loud is not a number"},
        {"sound Stranger knock\nsound Door knock\n", "SFX/Stranger: no effect key of that name"},
    };
    for (auto& c : cases) {
        Write("src/SFX/Sounds.sfx", c.text);
        // Without this, an output left by one case could count as up to date in the next.
        fs::remove_all(root / "out");
        // Door is the only key, which makes Stranger in the last case a sound without a key.
        auto problems = Bake({"Door"});
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.text;
    }
}

TEST_F(SoundBakerTest, RefusesRecordedFilesThatAreSilentClipOrStrayFromTheCommonLoudness) {
    // With no recipes, the recorded waves are the only source for the four keys.
    Write("src/SFX/Sounds.sfx", "");
    auto record = [&](const std::string& key, double amplitude) {
        sound::Wave wave;
        // At 0.05 radians a sample, 22050 samples hold about 175 full periods, so the RMS comes
        // very close to the amplitude divided by the square root of 2.
        for (int i = 0; i < 22050; ++i)
            wave.samples.push_back(float(amplitude * std::sin(i * 0.05)));
        wave.Write(root / "src/SFX" / (key + ".wav"));
    };
    record("Quiet", 0.0);
    // Peaks at 1.2, above the full scale of 1.0.
    record("Loud", 1.2);
    // The square root of 2 turns a wanted RMS level into a sine's amplitude. Faint thus sits 15 dB
    // under the common loudness, and Fine right on it.
    record("Faint", sound::FromDb(CommonLoudnessDb - 15) * std::sqrt(2.0));
    record("Fine", sound::FromDb(CommonLoudnessDb) * std::sqrt(2.0));
    auto problems = Bake({"Quiet", "Loud", "Faint", "Fine"});
    EXPECT_TRUE(Mentions(problems, "SFX/Quiet: silent"));
    EXPECT_TRUE(Mentions(problems, "SFX/Loud: clips"));
    EXPECT_TRUE(Mentions(problems, "SFX/Faint: loudness"));
    EXPECT_FALSE(Mentions(problems, "SFX/Fine"));
    // One problem for each bad file: the silent one, for example, isn't reported a second time for
    // its loudness.
    EXPECT_EQ(problems.size(), 3u);
}
