#pragma once
/// Autoplayer: a sensible player for the battle, who acts only through the HUD's buttons. It
/// starts the fight from the briefing, deploys whatever food allows, casts charged skills at
/// enemies they can reach, lets the anger go once a level is full, calls the airborne while coins
/// last, and walks the commander just behind his front, back to safety when badly hurt, until
/// the battle has a result.

#include <functional>
#include <string>

namespace drive {

class Autoplayer {
public:
    /// What the player's fingers can do; each returns why it could not, or nothing.
    struct Hands {
        std::function<std::string(const std::string& path)> tap, press, release;
        std::function<void()> step; // one frame
    };

    explicit Autoplayer(Hands hands) : hands_(std::move(hands)) {}

    /// Plays until the battle is won or lost, at most `seconds` of game time. Empty when a
    /// result came, else why not.
    std::string Play(float seconds);
    /// How the battle went: won or lost, when, and when the sides first met.
    std::string Summary() const;

private:
    void Think();
    void Deploy();
    void Walk(float enemy);
    bool Ended() const;

    Hands hands_;
    int nextCard_ = 0;     // the deploy card the player saves for
    std::string walking_;  // the walk button held, if any
    float home_ = 1e9f;    // where the commander stood when the fight began
    bool resting_ = false; // fallen back to heal
    float lastX_ = 0;      // where the commander stood at the last glance
    float contactAt_ = -1; // battle time when the sides first came within reach
};

} // namespace drive
