#pragma once
/// BattleServices: what the battle asks of the run-long services that live outside it (effect
/// sounds, the short-message toast, the guided tutorial, the boss's
/// cut scenes). Each owner fills its entries when it registers; an entry left empty means the
/// service is absent from this run, and the battle goes on without it.

#include "units/common/SandBox.h"
#include "data/Enums.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace battle {

struct BattleServices {
    // Sound and messages.
    std::function<void(data::SFXKeyEnumData)> playSfx;
    std::function<void()> replayBgm;
    std::function<void(data::BGMKeyEnumData)> fadeBgm;
    std::function<void(int)> showShortMessage;
    std::function<void()> closeShortMessage;

    // The guided tutorial: whether one of its phases is running now.
    std::function<bool()> tutorialPhaseRunning;

    // The boss and its cut scenes.
    std::function<bool()> bossCinematicPlaying;
    std::function<bool()> bossCutScenePlaying;
    std::function<void(engine::Object&)> bossUnitMove;
    std::function<void(bool)> showTouchPrevention;
    std::function<void()> bossPunishmentCutScene;
    /// The boss on the field, or none.
    std::function<engine::Object*()> bossObject;
    std::function<engine::Object*()> bossHitPoint;
    std::function<bool()> bossDead;

    static BattleServices& Get() {
        static BattleServices services;
        return services;
    }

    // The same, with the absent service's answer.
    static void Sfx(data::SFXKeyEnumData key) {
        if (Get().playSfx) Get().playSfx(key);
    }
    static void FadeBgm(data::BGMKeyEnumData key) {
        if (Get().fadeBgm) Get().fadeBgm(key);
    }
    static void ShortMessage(int id) {
        if (Get().showShortMessage) Get().showShortMessage(id);
    }
    static void CloseShortMessage() {
        if (Get().closeShortMessage) Get().closeShortMessage();
    }
    static bool TutorialRunning() { return Get().tutorialPhaseRunning && Get().tutorialPhaseRunning(); }
    static bool Sandbox() { return units::SandBox::instance != nullptr; }
    static bool BossCinematic() { return Get().bossCinematicPlaying && Get().bossCinematicPlaying(); }
    static bool BossCutScene() { return Get().bossCutScenePlaying && Get().bossCutScenePlaying(); }
    static engine::Object* Boss() { return Get().bossObject ? Get().bossObject() : nullptr; }
};

} // namespace battle
