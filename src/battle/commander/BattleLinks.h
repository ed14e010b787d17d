#pragma once
/// BattleLinks: the commander's and the HUD's way to the battle's other parts (the battle
/// manager, the object factory, the camera, the sounds, the sub-missions, the boss), reached by
/// their registered names and declared fields and operations, so that each side can be built
/// and tested on its own. An absent part reads as the fallback and takes no call.

#include "battle/flow/BattleStates.h"
#include "battle/flow/Peer.h"

#include <string_view>

namespace battle {

class BattleLinks {
public:
    static BattleLinks& Get();

    Peer battle{"BattleManager"};
    Peer factory{"ObjectGenerate"};
    Peer camera{"BattleCameraManager"};
    Peer audio{"AudioManager"};
    Peer missions{"SubMissionManager"};
    Peer enemyBase{"EnemyBaseManager"};
    Peer boss{"BossManager"};
    Peer cinematic{"BattleCinematicBossManager"};

    ClockState Clock() { return static_cast<ClockState>(battle.Int("battleTimeState")); }
    bool ClockEnded() { return Clock() == ClockState::End; }
    FightState Fight() { return static_cast<FightState>(battle.Int("currentBattleState")); }
    float Mana() { return battle.Float("currentMP"); }
    void SetMana(float mana);
    bool Frozen() { return battle.Bool("isFreeze"); }
    bool IsFood() { return battle.Bool("isFood"); }
    void SetBattleField(std::string_view field, std::string_view text);
    void SetFight(FightState state);
    void EndClock();

    /// Plays an effect sound by its key.
    void Sound(int sfxKey) { audio.Call("OnSFXBoxSound", sfxKey); }
    void Shake() { camera.Call("OnShake", engine::Value{}); }
    /// The sub-missions' commander-HP check during the battle.
    void CheckCommanderHp();
    /// The enemy side is beaten: the boss is dead, or without a boss the base has no HP left.
    bool EnemyBeaten();
};

/// Writes a declared field of a component from text; false when it has no such field.
bool SetDeclaredField(engine::Component& component, std::string_view field, std::string_view text);

} // namespace battle
