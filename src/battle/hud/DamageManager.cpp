#include "battle/hud/DamageManager.h"

#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/HPManager.h"
#include "battle/hud/HudRules.h"
#include "battle/pools/ObjectGenerate.h"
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

engine::Object* DamageManager::FreeNumber() {
    std::erase_if(shown, [](const engine::Ref<engine::Object>& n) { return !n || !n->ActiveSelf(); });
    if (shown.size() >= kMostNumbers) {
        engine::Object* oldest = shown.front().Get();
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

void DamageManager::CallFloatingDamageObj(int damage, HPManager& bar) {
    engine::Object* number = FreeNumber();
    if (!number) return;
    auto* f = number->Get<FloatingDamageManager>();
    if (!f) return;
    f->SetDamage(damage);
    auto p = bar.transform().Position();
    f->SetPosition({p.x, p.y, -9});
    number->SetActive(true);
    shown.emplace_back(number);
    // The numbers on show were set apart at the end of the last frame, and only their clips move
    // them, after this frame's steps and routines: a hit places its own number alone.
    PlaceNewest();
}

void DamageManager::LateUpdate() {
    KeepApart();
}

void DamageManager::CollectBoxes() {
    std::erase_if(shown, [](const engine::Ref<engine::Object>& n) { return !n || !n->ActiveSelf(); });
    apartNumbers_.clear();
    apartBoxes_.clear();
    for (auto& n : shown) {
        auto* f = n->Get<FloatingDamageManager>();
        auto box = f ? f->ShownRect() : std::nullopt;
        if (!box) continue;
        apartNumbers_.push_back(f);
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
    if (apartBoxes_.size() < 2 || apartNumbers_.back() != shown.back()->Get<FloatingDamageManager>()) return;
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
