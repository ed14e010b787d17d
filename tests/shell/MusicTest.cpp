// The sound wiring of the real game: every screen it can move to has music, the battle draws one of
// its own tracks at random, and the battle's effects reach the sound service.
#include "app/Application.h"
#include "battle/flow/BattleServices.h"
#include "data/Enums.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "shell/audio/AudioItem.h"
#include "shell/audio/AudioManager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

app::Options Fresh() {
    app::Options options;
    options.assets = fs::path(std::getenv("KV_ASSETS"));
    options.userDir = fs::temp_directory_path() / ("kv-music-" + std::to_string(::getpid()));
    fs::remove_all(options.userDir);
    options.headless = true;
    return options;
}

// The service reads its lists once the loading screen has the tables and settings.
bool RunUntilSoundIsReady(app::Application& application) {
    auto& audio = shell::AudioManager::instance;
    for (int frame = 0; frame < 600 && !(audio && !audio->sceneBgmDic.empty()); ++frame)
        application.Frame(1.0f / 60, false);
    return audio && !audio->sceneBgmDic.empty() && !audio->sfxDic.empty();
}

// The real game, started on a fresh data folder, with its sound service ready.
class Music : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(application.Start());
        ASSERT_TRUE(RunUntilSoundIsReady(application));
    }
    void TearDown() override {
        EXPECT_EQ(engine::ErrorCount(), 0);
        application.Quit();
        fs::remove_all(options.userDir);
    }

    app::Options options = Fresh();
    app::Application application{options};
};

} // namespace

TEST_F(Music, EveryBuiltSceneHasATrackAndTheBattleDrawsAmongItsThree) {
    auto& audio = shell::AudioManager::instance;

    const auto& scenes = engine::World::Get().BuildList();
    ASSERT_FALSE(scenes.empty());
    for (const auto& name : scenes) {
        auto scene = data::ParseEnum<data::SceneEnumData>(name);
        ASSERT_TRUE(scene) << name << " is not a scene the music list can name";
        std::string track = audio->FirstSceneClip(*scene);
        EXPECT_FALSE(track.empty()) << name << " has no music";
        if (!track.empty()) EXPECT_TRUE(engine::AudioDevice::Get().HasClip(track)) << name << ": " << track;
    }
    for (auto key : {data::BGMKeyEnumData::FirstOpening, data::BGMKeyEnumData::BossBattle,
                     data::BGMKeyEnumData::BossPunishment}) {
        auto track = audio->bgmDic.find(key);
        ASSERT_NE(track, audio->bgmDic.end()) << static_cast<int>(key);
        EXPECT_TRUE(engine::AudioDevice::Get().HasClip(track->second)) << track->second;
    }

    // Sixty draws leave none of three tracks out but by a chance of 3 * (2/3)^60; other screens
    // always take the first of their list.
    const std::set<std::string> battleTracks = {"battle1", "battle2", "battle3"};
    std::map<std::string, int> drawn;
    engine::Random::Seed(7);
    for (int i = 0; i < 60; ++i) {
        audio->SetSceneBGMSound(data::SceneEnumData::Battle);
        ++drawn[audio->bgmAudio->Clip()];
    }
    std::set<std::string> seen;
    for (auto& [track, count] : drawn)
        seen.insert(track);
    EXPECT_EQ(seen, battleTracks);
    for (int i = 0; i < 10; ++i) {
        audio->SetSceneBGMSound(data::SceneEnumData::FoodFight);
        EXPECT_EQ(audio->bgmAudio->Clip(), "battle1");
        audio->SetSceneBGMSound(data::SceneEnumData::Lobby);
        EXPECT_EQ(audio->bgmAudio->Clip(), "menus");
    }
}

TEST_F(Music, TheBattleReachesTheSoundService) {
    auto& audio = shell::AudioManager::instance;

    battle::BattleServices::Sfx(data::SFXKeyEnumData::EnemyAppearSiren);
    bool playing = false;
    for (auto& source : audio->sfxBoxList)
        playing = playing || (source && source->Clip() == "EnemyAppearSiren" && source->IsPlaying());
    EXPECT_TRUE(playing);

    // Replaying (after the boss's cut scene) sets the active scene's music again and starts it.
    auto& services = battle::BattleServices::Get();
    ASSERT_TRUE(services.replayBgm);
    audio->bgmAudio->Stop();
    audio->bgmAudio->SetClip("boss");
    services.replayBgm();
    EXPECT_EQ(audio->bgmAudio->Clip(), audio->FirstSceneClip(data::SceneEnumData::Loading));
    EXPECT_TRUE(audio->bgmAudio->IsPlaying());
}

// Objects with a sound of their own follow the effect volume and mute from their first showing,
// are silent while hidden, and drop out of the followers once gone.
TEST_F(Music, OwnSoundsFollowTheEffectVolumeAndMute) {
    auto& audio = shell::AudioManager::instance;
    auto& world = engine::World::Get();
    for (int frame = 0; frame < 30; ++frame) // the first scene is in place before the object joins it
        application.Frame(1.0f / 60, false);

    engine::Object& click = world.Create("click");
    auto& source = click.Add<engine::AudioSource>();
    click.Add<shell::AudioItem>();
    application.Frame(1.0f / 60, false);
    audio->SFXSoundVolumeChange(0.4f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    audio->SFXSoundVolumeChange(7); // a slider past its end still gives a volume in range
    EXPECT_FLOAT_EQ(audio->currentVolume.sfxVolume, 1);
    EXPECT_FLOAT_EQ(source.Volume(), 1);
    audio->currentVolume.mute.isSfx = true;
    audio->OnSFXSoundMute();
    EXPECT_TRUE(source.Mute());

    click.SetActive(false);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    audio->currentVolume.mute.isSfx = false;
    audio->SFXSoundVolumeChange(0.5f);
    click.SetActive(true);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FALSE(source.Mute());

    // Pooled channels carry the same follower: a volume change reaches one that is playing.
    audio->OnSFXBoxSound(data::SFXKeyEnumData::OK);
    ASSERT_FALSE(audio->sfxBoxList.empty());
    application.Frame(1.0f / 60, false);
    audio->SFXSoundVolumeChange(0.25f);
    EXPECT_FLOAT_EQ(audio->sfxBoxList.front()->Volume(), 0.25f);

    world.Destroy(click);
    application.Frame(1.0f / 60, false);
    audio->SFXSoundVolumeChange(0.3f);
    audio->OnSFXSoundMute();
}

TEST_F(Music, SoundsThatComeAndGoLeaveNoFollowersBehind) {
    auto& audio = shell::AudioManager::instance;
    auto& world = engine::World::Get();
    for (int frame = 0; frame < 30; ++frame)
        application.Frame(1.0f / 60, false);
    const size_t before = audio->sfxSoundCompleted.Size();
    // A long game's pooled effects: each new source registers once and is gone a little later.
    for (int i = 0; i < 600; ++i) {
        engine::Object& shot = world.Create("shot");
        shot.Add<engine::AudioSource>();
        shot.Add<shell::AudioItem>();
        application.Frame(1.0f / 60, false);
        world.Destroy(shot);
    }
    application.Frame(1.0f / 60, false);
    EXPECT_LT(audio->sfxSoundCompleted.Size(), before + 200);
    EXPECT_LT(audio->SFXSoundMute.Size(), before + 200);

    // The ones still there follow on.
    engine::Object& kept = world.Create("kept");
    auto& source = kept.Add<engine::AudioSource>();
    kept.Add<shell::AudioItem>();
    application.Frame(1.0f / 60, false);
    audio->SFXSoundVolumeChange(0.35f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.35f);
    audio->currentVolume.mute.isSfx = true;
    audio->OnSFXSoundMute();
    EXPECT_TRUE(source.Mute());
}
