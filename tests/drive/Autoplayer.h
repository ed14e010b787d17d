#pragma once
/// Autoplayer: a sensible player for the battle, who acts only through the HUD's buttons. It
/// starts the fight from the briefing, deploys whatever food allows, casts charged skills at
/// enemies they can reach, lets the anger go once a level is full, calls the airborne while coins
/// last, and walks the commander just behind his front, back to safety when badly hurt, until
/// the battle has a result. When it plays for the stars it reads the briefing's side goals and
/// keeps to them: it leaves out a unit the stage wants left out, deploys the one it wants more
/// often, lets the airborne rest, saves anger for the level asked, and keeps the commander safer.

#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class Object;
}

namespace drive {

/// Whether a unit's main shot reaches ground targets: a healer's and an anti-aircraft gun's do not.
bool HitsGround(int unit);

class Autoplayer {
public:
    /// What the player's fingers can do on a button he sees; each returns why it could not, or
    /// nothing. One finger holds a walk button while the other taps.
    struct Hands {
        std::function<std::string(engine::Object& button)> tap, press;
        std::function<void()> release; // lifts the walking finger
        std::function<bool()> step;    // one frame; false once the run is being stopped
    };

    explicit Autoplayer(Hands hands, bool forStars = true) : hands_(std::move(hands)), forStars_(forStars) {}

    /// Plays until the battle is won or lost, at most `seconds` of game time. Empty when a
    /// result came, else why not.
    std::string Play(float seconds);
    /// How the battle went: won or lost, when, and when the sides first met.
    std::string Summary() const;
    /// Unit id -> how many times its card was tapped to deploy it in this battle.
    const std::map<int, int>& Deployed() const { return deployed_; }

private:
    void Think();
    /// A HUD object by name when it is shown; found once and kept, as the HUD lasts the battle.
    engine::Object* Hud(const std::string& name);
    /// The side goals, read once the briefing is over.
    void ReadGoals();
    void Deploy();
    /// Taps a deploy card and counts the unit it sends.
    void Send(engine::Object& card, int unit);
    void Walk(float enemy);
    bool Ended() const;

    Hands hands_;
    std::map<std::string, engine::Ref<engine::Object>> hud_;
    bool forStars_ = true;
    bool goalsRead_ = false;
    std::set<int> leaveOut_;      // units a goal wants never deployed
    std::map<int, int> wanted_;   // unit -> deployments a goal still wants
    std::map<int, int> deployed_; // unit -> deployments so far
    bool noAirborne_ = false;     // a goal wants the airborne left alone
    int angerLevel_ = 1;          // the anger level a goal wants used
    float fallBackBelow_ = 0.3f;  // health below which the commander steps back
    int nextCard_ = 0;            // the deploy card the player saves for
    std::string walking_;         // the walk button held, if any
    float home_ = 1e9f;           // where the commander stood when the fight began
    bool resting_ = false;        // fallen back to heal
    float lastX_ = 0;             // where the commander stood at the last glance
    float contactAt_ = -1;        // battle time when the sides first came within reach
    float bossFullHp_ = 0;        // the boss's health when first seen, for the defeat's summary
};

} // namespace drive
