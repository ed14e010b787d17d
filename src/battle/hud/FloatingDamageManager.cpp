/*
 * Shows one change of hit points as up to three digit sprites or a miss mark, starts the clip that
 * fits, and reports the area it covers in the world. A caller sets the damage while the object is
 * still inactive, then places it, then activates it, because the clip is chosen only for a number
 * that is not yet showing. Part look-ups and digit sprites are cached in the component, so a
 * reused number does not search again for what it has found.
 */
#include "battle/hud/FloatingDamageManager.h"

#include "battle/hud/HudRules.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace battle {

void FloatingDamageManager::Describe(engine::Type<FloatingDamageManager>& type) {
    type.Field("damage", &FloatingDamageManager::damage);
    type.Field("gapDigit", &FloatingDamageManager::gapDigit);
    type.Field("spriteNumbersPositive", &FloatingDamageManager::spriteNumbersPositive);
    type.Field("spriteNumbersNegative", &FloatingDamageManager::spriteNumbersNegative);
    type.Operation("Hide", &FloatingDamageManager::Hide);
    type.Operation("DebugSetDamage", &FloatingDamageManager::DebugSetDamage);
}

// With the default gap of 0.26, -37 switches slot 0 off and puts 3 at x -0.13 and 7 at 0.13 from
// the loss set; 1250 is capped and reads 999. Zero uses no digit slot, so only the miss mark is
// switched on.
void FloatingDamageManager::SetDamage(int value) {
    DamageDigits d = LayOutDamage(value, gapDigit);
    const auto& parts = Parts();
    if (auto* oops = parts[3].object.Get()) oops->SetActive(d.miss);
    for (size_t k = 0; k < 3; ++k) {
        auto* slot = parts[k].object.Get();
        if (!slot) continue;
        slot->SetActive(d.used[k]);
        if (!d.used[k]) continue;
        auto p = slot->transform.LocalPosition();
        slot->transform.SetLocalPosition({d.x[k], p.y, p.z});
        if (auto* r = parts[k].renderer) {
            if (d.negative)
                ShowDigit(*r, losses_, spriteNumbersNegative, d.digit[k]);
            else
                ShowDigit(*r, gains_, spriteNumbersPositive, d.digit[k]);
        }
    }
    PickFloat(d);
}

void FloatingDamageManager::PickFloat(const DamageDigits& d) {
    // A number about to be shown fades only the slots it uses; one already floating keeps its
    // clip rather than start over.
    auto* animator = object().Get<engine::Animator>();
    if (!animator || object().ActiveInHierarchy()) return;
    int shown = static_cast<int>(std::count(d.used.begin(), d.used.end(), true));
    static constexpr const char* kStates[] = {"Miss", "Float1", "Float2", "Float3"};
    // -37 uses two slots and so plays Float2; a miss is tested first because it has no used slots
    // to count.
    const char* state = d.miss ? kStates[0] : kStates[std::clamp(shown, 1, 3)];
    if (animator->Controller().FindState(state) >= 0) animator->Play(state);
}

void FloatingDamageManager::ShowDigit(engine::render::SpriteRenderer& renderer, DigitSprites& sprites,
                                      const std::string& set, int digit) {
    // The set name is a registered field and may change; the cached sprites then belong to the old
    // set and must go.
    if (sprites.set != set) {
        sprites.set = set;
        sprites.digits.fill(nullptr);
    }
    auto& found = sprites.digits[static_cast<size_t>(digit)];
    if (!found) {
        // Every copy of the number looks its digits up once, so the name is built on the stack.
        char name[128];
        // format_to_n stops at the buffer's end but reports the full length, so a name that was
        // cut short is never looked up.
        const auto written = fmt::format_to_n(name, sizeof name, "{}_{}", set, digit);
        if (written.size <= sizeof name)
            found = engine::render::FindSprite(std::string_view(name, written.size));
    }
    if (found)
        renderer.SetSprite(found);
    else
        renderer.SetSprite(fmt::format("{}_{}", set, digit)); // says which sprite is missing
}

engine::Vec2 FloatingDamageManager::Drift() {
    const float x = engine::Random::Range(-0.1f, 0.1f);
    return {x, engine::Random::Range(0.f, 0.4f)};
}

void FloatingDamageManager::SetPosition(engine::Vec3 p) {
    const engine::Vec2 drift = Drift();
    // The number starts 0.2 to 0.6 above the given point.
    startPos = {p.x + drift.x, p.y + 0.2f + drift.y, p.z};
    transform().SetPosition(startPos);
}

const std::array<FloatingDamageManager::Part, 4>& FloatingDamageManager::Parts() const {
    // Looked up once: in a melee every hit asks where each number on show stands.
    if (!partsFound_) {
        // Set before the search, so an absent part stays null and is not searched for at each
        // call. The order of the names matters: SetDamage takes index 3 as the miss mark.
        partsFound_ = true;
        size_t i = 0;
        for (const char* name : {"DmgDigit0", "DmgDigit1", "DmgDigit2", "DmgOops"}) {
            engine::Object* part = object().FindDeep(name);
            parts_[i++] = {part, part ? part->Get<engine::render::SpriteRenderer>() : nullptr};
        }
    }
    return parts_;
}

std::optional<engine::Rect> FloatingDamageManager::ShownRect() const {
    if (!object().ActiveInHierarchy()) return std::nullopt;
    std::optional<engine::Rect> out;
    for (const Part& p : Parts()) {
        engine::Object* part = p.object.Get();
        if (!part || !part->ActiveInHierarchy()) continue;
        const engine::render::Sprite* sprite = p.renderer ? p.renderer->GetSprite() : nullptr;
        if (!sprite || sprite->pixelsPerUnit <= 0) continue;
        engine::Vec2 scale = part->transform.LossyScale();
        float w = sprite->size.x / sprite->pixelsPerUnit * std::abs(scale.x);
        float h = sprite->size.y / sprite->pixelsPerUnit * std::abs(scale.y);
        engine::Vec3 at = part->transform.Position();
        // The pivot is a fraction of the size: at 0.5 the box starts half a width left of the
        // part's position.
        engine::Rect box{at.x - sprite->pivot.x * w, at.y - sprite->pivot.y * h, w, h};
        if (!out) {
            out = box;
            continue;
        }
        float x0 = std::min(out->x, box.x), y0 = std::min(out->y, box.y);
        float x1 = std::max(out->XMax(), box.XMax()), y1 = std::max(out->YMax(), box.YMax());
        out = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return out;
}

// Going inactive is what frees the number: DamageManager drops hidden ones from its list before it
// counts them.
void FloatingDamageManager::Hide() {
    object().SetActive(false);
    transform().SetPosition({0, 0, 0});
}

} // namespace battle
