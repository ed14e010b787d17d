#include "battle/hud/DamageManager.h"

#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/HPManager.h"
#include "battle/hud/HudRules.h"
#include "battle/pools/ObjectGenerate.h"
#include "engine/core/Time.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

namespace battle {

namespace {
constexpr float kNumberGap = 0.02f; // world units between two numbers set apart
} // namespace

void DamageManager::Describe(engine::Type<DamageManager>& type) {
    type.Field("floatDmgTemplate", &DamageManager::floatDmgTemplate);
}

void DamageManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void DamageManager::ForgetHidden() {
    std::erase_if(shown, [](const Shown& n) { return !n.object || !n.object->ActiveSelf(); });
}

engine::Object* DamageManager::FreeNumber() {
    ForgetHidden();
    if (shown.size() >= kMostNumbers) {
        engine::Object* oldest = shown.front().object.Get();
        shown.erase(shown.begin());
        oldest->SetActive(false); // switched on again below, which starts its clip afresh
        return oldest;
    }
    if (ObjectGenerate* factory = ObjectGenerate::instance.Get())
        if (engine::Object* pooled = factory->GetFloatDmgGen()) return pooled;
    for (auto& n : numbers)
        if (n && !n->ActiveSelf()) return n.Get();
    if (!floatDmgTemplate) return nullptr;
    auto& copy = engine::World::Get().Instantiate(*floatDmgTemplate, &object());
    copy.SetActive(false);
    numbers.emplace_back(&copy);
    return &copy;
}

bool DamageManager::Crowded() {
    ForgetHidden();
    return shown.size() >= kMostNumbers &&
           engine::Time::TimeSinceStart() - shown.front().since < kLeastShownSeconds;
}

void DamageManager::CallFloatingDamageObj(int damage, HPManager& bar) {
    if (Crowded()) {
        // No number shows, but its drift is drawn all the same: the battle's random numbers, and
        // so each seed's battle, do not hang on how many numbers were on show.
        FloatingDamageManager::Drift();
        return;
    }
    engine::Object* number = FreeNumber();
    if (!number) return;
    auto* f = number->Get<FloatingDamageManager>();
    if (!f) return;
    f->SetDamage(damage);
    auto p = bar.transform().Position();
    f->SetPosition({p.x, p.y, -9});
    number->SetActive(true);
    shown.push_back({number, f, engine::Time::TimeSinceStart()});
    // The numbers on show were set apart at the end of the last frame, and only their clips move
    // them, after this frame's steps and routines: a hit places its own number alone.
    PlaceNewest();
}

void DamageManager::LateUpdate() {
    KeepApart();
}

void DamageManager::CollectBoxes() {
    ForgetHidden();
    apartNumbers_.clear();
    apartBoxes_.clear();
    for (auto& n : shown) {
        auto box = n.number->ShownRect();
        if (!box) continue;
        apartNumbers_.push_back(n.number);
        apartBoxes_.push_back(*box);
    }
}

void DamageManager::Move(FloatingDamageManager& number, engine::Vec2 move) {
    if (move.x == 0 && move.y == 0) return;
    auto& t = number.transform();
    auto p = t.Position();
    t.SetPosition({p.x + move.x, p.y + move.y, p.z});
}

void DamageManager::PlaceNewest() {
    CollectBoxes();
    if (apartBoxes_.size() < 2 || apartNumbers_.back() != shown.back().number) return;
    Move(*apartNumbers_.back(), SeparateNewest(apartBoxes_, kNumberGap));
}

void DamageManager::KeepApart() {
    CollectBoxes();
    if (apartBoxes_.size() < 2) return;
    SeparateNumbers(apartBoxes_, kNumberGap, apartMoves_);
    for (size_t i = 0; i < apartMoves_.size(); ++i)
        Move(*apartNumbers_[i], apartMoves_[i]);
}

} // namespace battle
