#pragma once
/// DamageManager: places a floating number over an HP bar for each change of its hit points.
/// At most `kMostNumbers` float at once: past that the oldest one is taken for the new change,
/// so that a crowd under splash fire cannot grow the pool without end, but only once it has
/// floated `kLeastShownSeconds`; a change while every number is younger shows none. A crowd of
/// hundreds lands a few dozen hits a frame, and numbers swapped that fast could not be read.
/// In a melee the numbers would pile up over the same few bars: a new one steps aside from those
/// already floating, and every frame the numbers are kept apart again as they grow and rise, so
/// each stays readable.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <vector>

namespace battle {

class FloatingDamageManager;
class HPManager;

class DamageManager : public engine::Component {
public:
    static void Describe(engine::Type<DamageManager>& type);
    static inline engine::Ref<DamageManager> instance;
    static constexpr size_t kMostNumbers = 48;
    static constexpr float kLeastShownSeconds = 0.3f;

    /// The number objects; the factory's pool when it has one, else copies of this template.
    engine::Ref<engine::Object> floatDmgTemplate;

    void Awake() override;
    void LateUpdate() override;
    void CallFloatingDamageObj(int damage, HPManager& bar);

private:
    void KeepApart();
    void PlaceNewest();
    void CollectBoxes();
    static void Move(FloatingDamageManager& number, engine::Vec2 move);
    engine::Object* FreeNumber();
    void ForgetHidden();
    bool Crowded();
    std::vector<engine::Ref<engine::Object>> numbers;
    struct Shown {
        engine::Ref<engine::Object> object;
        FloatingDamageManager* number; // the object's own, kept to spare a look-up a frame
        float since;                   // battle time it was shown at
    };
    // Oldest first; a list rather than a queue, so that its room is kept from hit to hit.
    std::vector<Shown> shown;
    // Kept from frame to frame so that keeping the numbers apart allocates nothing.
    std::vector<FloatingDamageManager*> apartNumbers_;
    std::vector<engine::Rect> apartBoxes_;
    std::vector<engine::Vec2> apartMoves_;
};

} // namespace battle
