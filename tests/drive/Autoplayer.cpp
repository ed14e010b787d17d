#include "drive/Autoplayer.h"

#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "units/deploy/AllyMinionBattleSlotManager.h"
#include "units/minions/AllyMinionBattleManager.h"

#include <fmt/format.h>

namespace drive {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kThinkEvery = 0.5f;  // a player glances at the HUD twice a second
constexpr float kBehindTheFront = 6; // how far the commander keeps behind his foremost unit

engine::Object* Shown(const std::string& name) {
    engine::Object* o = engine::World::Get().Find(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

engine::Object* ShownDeep(const std::string& name) {
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            if (engine::Object* o = root->FindDeep(name); o && o->ActiveInHierarchy()) return o;
    return nullptr;
}

} // namespace

bool Autoplayer::Ended() const {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm) return true;
    using battle::FightState;
    return bm->currentBattleState == FightState::Victory ||
           bm->currentBattleState == FightState::EmptyHandedVictory ||
           bm->currentBattleState == FightState::Defeat;
}

std::string Autoplayer::Play(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame);
    const int thinkEvery = static_cast<int>(kThinkEvery / kFrame);
    for (int i = 0; i < frames; ++i) {
        if (Ended()) {
            if (!walking_.empty()) hands_.release(walking_);
            return {};
        }
        if (i % thinkEvery == 0) Think();
        hands_.step();
    }
    return fmt::format("the battle had no result after {} s", seconds);
}

void Autoplayer::Think() {
    if (ShownDeep("btnStart")) {
        hands_.tap("btnStart");
        return;
    }
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm || bm->battleTimeState != battle::ClockState::Running) return;

    // Deploy: the cards in turn, each as soon as food allows, so that dear units come too.
    if (engine::Object* cards = ShownDeep("unitAniBG"); cards && cards->ChildCount() > 0)
        for (int tries = 0; tries < cards->ChildCount(); ++tries) {
            auto& card = cards->Child(nextCard_ % cards->ChildCount());
            auto* slot = card.Get<units::AllyMinionBattleSlotManager>();
            if (!slot || slot->isLock) {
                ++nextCard_;
                continue;
            }
            if (slot->coolTimer == 0 && slot->CheckCanCallUnit()) {
                hands_.tap("unitAniBG/" + card.Name());
                ++nextCard_;
            }
            break;
        }

    // Skills whose charge strip is full and whose veil is gone.
    if (engine::Object* skills = ShownDeep("SkillSlotBox"))
        for (auto& child : skills->Children()) {
            engine::Object* btn = child->Find("btn");
            engine::Object* charge = child->FindDeep("gageMP");
            engine::Object* veil = child->Find("gageCooldown");
            auto* strip = charge ? charge->Get<engine::ui::Image>() : nullptr;
            if (!btn || !btn->ActiveInHierarchy() || !strip || strip->fillAmount < 1) continue;
            if (veil && veil->ActiveInHierarchy()) continue;
            hands_.tap("SkillSlotBox/" + child->Name() + "/btn");
            break; // one at a time: a skill's clip holds the commander's hands
        }

    // Anger at the top of the gauge.
    const auto& anger = bm->angerSkill;
    if (anger.angerMax > 0 && anger.currentAnger >= anger.angerMax && Shown("btnAnger"))
        hands_.tap("btnAnger");

    // The airborne while coins last.
    if (engine::Object* count = ShownDeep("ig_UI_countAirborne"))
        if (auto* text = count->Get<engine::ui::Text>();
            text && !text->PlainText().empty() && text->PlainText() != "0")
            hands_.tap("btnAirborne");

    Walk();
}

// The commander keeps a little behind his foremost unit, so that his skills reach the fight and
// the enemy meets the army first; with no army out he holds his ground.
void Autoplayer::Walk() {
    auto* commander = battle::PlayerManager::instance.Get();
    if (!commander) return;
    const float x = commander->transform().Position().x;
    if (home_ > 1e8f) home_ = x;
    float front = -1e9f;
    for (auto* o : engine::World::Get().FindAllWithTag("allyGround"))
        if (o->ActiveInHierarchy() && o->Get<units::AllyMinionBattleManager>())
            front = std::max(front, o->transform.Position().x);
    const float target = front > -1e8f ? front - kBehindTheFront : home_;
    std::string want = x < target - 0.5f ? "btnRight" : x > target + 0.5f ? "btnLeft" : "";
    if (want == walking_) return;
    if (!walking_.empty()) hands_.release(walking_);
    walking_ = want;
    if (!want.empty()) hands_.press(want);
}

} // namespace drive
