#pragma once
/// FloatingDamageManager: one floating number: up to three sprite digits from the loss or gain
/// set, or the miss mark. Its own clip floats and fades it and calls Hide at the end.

#include "battle/hud/HudRules.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <array>
#include <optional>
#include <string>

namespace engine::render {
class SpriteRenderer;
struct Sprite;
} // namespace engine::render

namespace battle {

class FloatingDamageManager : public engine::Component {
public:
    static void Describe(engine::Type<FloatingDamageManager>& type);

    int damage = -37;
    float gapDigit = 0.26f;
    engine::Vec3 startPos{0, 0, 0};
    /// Digit sprites are "<set>_<digit>", the set naming losses or gains.
    std::string spriteNumbersPositive = "battleUI/dmg_heal";
    std::string spriteNumbersNegative = "battleUI/dmg_loss";

    void SetDamage(int value);
    /// Places it a little over `p`, drifted at random.
    void SetPosition(engine::Vec3 p);
    /// The random part of a number's place: up to 0.1 either side and 0.4 higher.
    static engine::Vec2 Drift();
    void Hide();
    void DebugSetDamage() { SetDamage(damage); }
    /// Where its shown digits (or the miss mark) are drawn now, in world units; none when
    /// nothing of it shows.
    std::optional<engine::Rect> ShownRect() const;

private:
    void PickFloat(const DamageDigits& digits);
    /// One set's digit sprites, looked up by name once: numbers float up at every hit.
    struct DigitSprites {
        std::string set;
        std::array<const engine::render::Sprite*, 10> digits{};
    };
    void ShowDigit(engine::render::SpriteRenderer& renderer, DigitSprites& sprites, const std::string& set,
                   int digit);
    DigitSprites gains_, losses_;
    // The digit slots and the miss mark, with their renderers.
    struct Part {
        engine::Ref<engine::Object> object;
        engine::render::SpriteRenderer* renderer = nullptr;
    };
    const std::array<Part, 4>& Parts() const;
    mutable std::array<Part, 4> parts_{};
    mutable bool partsFound_ = false;
};

} // namespace battle
