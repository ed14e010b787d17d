#include "drive/Autoplayer.h"

#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/commander/SkillRules.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/missions/SubMissionManager.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "units/base/EbaseManager.h"
#include "units/boss/BattleBossManager.h"
#include "units/deploy/AllyMinionBattleSlotManager.h"
#include "units/minions/AllyMinionBattleManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace drive {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kThinkEvery = 0.25f;   // a player glances at the field four times a second
constexpr float kBehindTheFront = 3.f; // where the commander stands behind his foremost unit
constexpr float kKeepOff = 1.6f;       // nearer than this to an enemy he will not walk
constexpr float kSwordReach = 2.2f;    // an enemy this near is worth a blade or a kick
constexpr float kInSight = 9.f;        // farther than this a shot is wasted
constexpr float kShotReach = 5.f;      // the sides are in contact once a rifle reaches across
constexpr float kFallBackBelow = 0.3f; // a commander this hurt steps back behind his ranks
constexpr float kComeBackAbove = 0.6f;
constexpr int kLineBeforeGoals = 4;    // allies on the field before food is saved for a goal's unit
constexpr int kTightRoom = 2;          // places left in the headcount kept for the strongest units
constexpr float kHealthMargin = 0.15f; // kept above a health goal, so that one blow does not spoil it

int Param(const std::vector<std::string>& params, size_t i, int fallback) {
    if (i >= params.size()) return fallback;
    try {
        return std::stoi(params[i]);
    } catch (const std::exception&) {
        return fallback;
    }
}

// The nearest thing of a side to the right of x, as the player sees it on the field.
float Nearest(const char* tag, float x) {
    float best = 1e9f;
    for (auto* o : engine::World::Get().FindAllWithTag(tag))
        if (o->ActiveInHierarchy() && o->transform.Position().x > x - 0.5f)
            best = std::min(best, o->transform.Position().x);
    return best;
}

} // namespace

bool HitsGround(int unit) {
    const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, unit, "UnitAllyMinion");
    const auto& shot =
        data::RowAt(data::GlobalState::unitProjectileDatas, row.MainProjectileID, "UnitProjectile");
    // Target kinds 1 and 2 are the ground at arm's length and farther; 3 is the sky.
    return shot.HealTarget == data::HealTargetEnumData::None &&
           shot.TargetTypeID.find_first_of("12") != std::string::npos;
}

engine::Object* Autoplayer::Hud(const std::string& name) {
    auto& kept = hud_[name];
    if (engine::Object* o = kept.Get()) return o->ActiveInHierarchy() ? o : nullptr;
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            if (engine::Object* o = root->FindDeep(name); o && o->ActiveInHierarchy()) {
                kept = o;
                return o;
            }
    return nullptr;
}

std::string Autoplayer::Summary() const {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm) return "autoplay: no battle";
    const bool lost = bm->currentBattleState == battle::FightState::Defeat;
    const char* result = lost ? "lost" : Ended() ? "won" : "still fighting";
    std::string why;
    if (lost) {
        // What a tuner wants to know of a defeat: how it came, and how near the win was.
        auto* commander = battle::PlayerManager::instance.Get();
        why = commander && commander->battleState == battle::BattleState::Timeout ? " (time ran out"
                                                                                  : " (the commander fell";
        if (auto* base = units::EbaseManager::instance; base && base->maxHP > 0)
            why += fmt::format(", enemy base at {:.0f}%", 100 * std::max(0.f, base->currentHP) / base->maxHP);
        if (auto* boss = units::BattleBossManager::instance.Get(); boss && bossFullHp_ > 0)
            why += fmt::format(", boss at {:.0f}%", 100 * std::max(0.f, boss->currentHp) / bossFullHp_);
        why += ")";
    }
    return fmt::format("autoplay: {} at {:.0f} s of battle{}; first contact at {:.0f} s", result,
                       bm->battleTime, why, contactAt_);
}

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
    const int thinkEvery = std::max(1, static_cast<int>(kThinkEvery / kFrame));
    for (int i = 0; i < frames; ++i) {
        if (Ended()) {
            if (!walking_.empty()) hands_.release();
            walking_.clear();
            return {};
        }
        if (i % thinkEvery == 0) Think();
        if (!hands_.step()) return "stopped";
    }
    return fmt::format("the battle had no result after {} s", seconds);
}

void Autoplayer::Think() {
    if (engine::Object* start = Hud("btnStart")) {
        hands_.tap(*start);
        return;
    }
    auto* bm = battle::BattleManager::instance.Get();
    auto* commander = battle::PlayerManager::instance.Get();
    if (!bm || !commander || bm->battleTimeState != battle::ClockState::Running) return;
    const float x = commander->transform().Position().x;
    if (home_ > 1e8f) home_ = x;
    const float enemy = Nearest("enemyGround", x);

    if (auto* boss = units::BattleBossManager::instance.Get())
        bossFullHp_ = std::max(bossFullHp_, boss->currentHp);
    if (!goalsRead_) ReadGoals();
    Deploy();
    if (contactAt_ < 0) {
        float front = -1e9f;
        for (auto* o : engine::World::Get().FindAllWithTag("allyGround"))
            if (o->ActiveInHierarchy()) front = std::max(front, o->transform.Position().x);
        if (Nearest("enemyGround", -1e8f) - front < kShotReach) contactAt_ = bm->battleTime;
    }

    // Skills whose charge strip is full and whose veil is gone: a blade only for an enemy at
    // arm's length, a shot for one in sight. One at a time: a skill's clip holds the hands.
    if (engine::Object* skills = Hud("SkillSlotBox"))
        for (auto& child : skills->Children()) {
            engine::Object* btn = child->Find("btn");
            engine::Object* charge = child->FindDeep("gageMP");
            engine::Object* veil = child->Find("gageCooldown");
            auto* strip = charge ? charge->Get<engine::ui::Image>() : nullptr;
            if (!btn || !btn->ActiveInHierarchy() || !strip || strip->fillAmount < 1) continue;
            if (veil && veil->ActiveInHierarchy()) continue;
            auto* control = child->Get<battle::CommanderSkillControllerManager>();
            const bool blade = control && !battle::FlightOf(control->type).moves;
            if (enemy - x > (blade ? kSwordReach : kInSight)) continue;
            hands_.tap(*btn);
            break;
        }

    // Anger at the top of a level, when there is someone to be angry with.
    const auto& anger = bm->angerSkill;
    if (anger.currentAngerLv >= angerLevel_ && enemy - x < kInSight)
        if (engine::Object* button = Hud("btnAnger")) hands_.tap(*button);

    // The airborne while coins last, once the fight has come near.
    if (enemy - x < kInSight && !noAirborne_)
        if (engine::Object* count = Hud("ig_UI_countAirborne"))
            if (auto* text = count->Get<engine::ui::Text>();
                text && !text->PlainText().empty() && text->PlainText() != "0")
                if (engine::Object* button = Hud("btnAirborne")) hands_.tap(*button);

    Walk(enemy);
}

void Autoplayer::ReadGoals() {
    goalsRead_ = true;
    fallBackBelow_ = kFallBackBelow;
    auto* goals = battle::SubMissionManager::instance.Get();
    if (!forStars_ || !goals) return;
    for (auto& goal : goals->missionDatas) {
        const auto& p = goal.missionParam;
        using Goal = data::FunctionEnumData;
        switch (goal.funcNameDetect) {
        case Goal::CallAllyUnit1: // deploy a unit so many times
            wanted_[Param(p, 0, -1)] = Param(p, 1, 1);
            break;
        case Goal::CallAllyUnit2: // win without a unit
            leaveOut_.insert(Param(p, 0, -1));
            break;
        case Goal::Airbourne2: // win without the airborne
            noAirborne_ = true;
            break;
        case Goal::CommHPClear: // keep the commander's health above a share
            fallBackBelow_ =
                std::max(kFallBackBelow, static_cast<float>(Param(p, 0, 0)) / 100.f + kHealthMargin);
            break;
        case Goal::PowerSkill: // use anger of a level so many times
            angerLevel_ = std::max(1, Param(p, 0, 1));
            break;
        default:
            break;
        }
    }
}

// A unit a goal wants deployed goes first whenever food allows, and once a few others hold the
// line food is saved for it. While the headcount has room, each card comes in turn as soon as
// food allows, so that cheap screens come early and the dear units too. Once only a few places
// are left, each goes to the strongest unit, the dearest a head among those that fight on the
// ground, and food is saved for it: a full field of cheap units cannot hold armour. A card whose
// price is above the whole store is passed over, and so is a unit a goal wants left out.
void Autoplayer::Deploy() {
    engine::Object* cards = Hud("unitAniBG");
    auto* bm = battle::BattleManager::instance.Get();
    auto* hud = battle::BattleControllerManager::instance.Get();
    if (!cards || cards->ChildCount() == 0 || !bm) return;
    for (auto& child : cards->Children()) {
        auto* slot = child->Get<units::AllyMinionBattleSlotManager>();
        if (!slot || slot->isLock) continue;
        auto want = wanted_.find(slot->unitData.selectedID);
        if (want == wanted_.end() || want->second <= 0) continue;
        if (slot->coolTimer == 0 && slot->CheckCanCallUnit()) {
            Send(*child, slot->unitData.selectedID);
            --want->second;
            return;
        }
        // Food is saved for it once a few others hold the line; before that they come first.
        if (bm->currentAllyMinionCount >= kLineBeforeGoals) return;
        break;
    }
    auto usable = [&](units::AllyMinionBattleSlotManager* slot) {
        return slot && !slot->isLock && !leaveOut_.count(slot->unitData.selectedID) &&
               static_cast<float>(slot->FP) <= bm->maxFP;
    };
    const int room = hud ? hud->totalCnt - bm->currentAllyMinionCount : kTightRoom + 1;
    if (room <= 0) return;
    if (room <= kTightRoom) {
        engine::Object* best = nullptr;
        float bestWorth = 0;
        for (auto& child : cards->Children()) {
            auto* slot = child->Get<units::AllyMinionBattleSlotManager>();
            if (!usable(slot) || slot->allyMinionCount > room || !HitsGround(slot->unitData.selectedID))
                continue;
            const float worth =
                static_cast<float>(slot->FP) / static_cast<float>(std::max(1, slot->allyMinionCount));
            if (worth > bestWorth) best = &*child, bestWorth = worth;
        }
        if (auto* slot = best ? best->Get<units::AllyMinionBattleSlotManager>() : nullptr;
            slot && slot->coolTimer == 0 && slot->CheckCanCallUnit())
            Send(*best, slot->unitData.selectedID);
        return;
    }
    for (int tries = 0; tries < cards->ChildCount(); ++tries) {
        auto& card = cards->Child(nextCard_ % cards->ChildCount());
        auto* slot = card.Get<units::AllyMinionBattleSlotManager>();
        if (!usable(slot)) {
            ++nextCard_;
            continue;
        }
        if (slot->coolTimer == 0 && slot->CheckCanCallUnit()) {
            Send(card, slot->unitData.selectedID);
            ++nextCard_;
        }
        return;
    }
}

void Autoplayer::Send(engine::Object& card, int unit) {
    if (hands_.tap(card).empty()) ++deployed_[unit];
}

// The commander fights just behind his foremost unit, never walking into the enemy; badly hurt he
// falls back to where he began until his wounds close.
void Autoplayer::Walk(float enemy) {
    auto* commander = battle::PlayerManager::instance.Get();
    const float x = commander->transform().Position().x;
    const float health = commander->maxHp > 0 ? commander->currentHp / commander->maxHp : 1;
    if (health < fallBackBelow_) resting_ = true;
    if (health > std::max(kComeBackAbove, fallBackBelow_ + kHealthMargin)) resting_ = false;
    float front = -1e9f;
    for (auto* o : engine::World::Get().FindAllWithTag("allyGround"))
        if (o->ActiveInHierarchy() && o->Get<units::AllyMinionBattleManager>())
            front = std::max(front, o->transform.Position().x);
    float target = std::max(front - kBehindTheFront, home_);
    target = std::min(target, enemy - kKeepOff);
    if (resting_) target = std::min(target, home_);
    std::string want = x < target - 0.3f ? "btnRight" : x > target + 0.3f ? "btnLeft" : "";
    // A skill's clip stops the walk; the finger is lifted and put down again to go on.
    const bool stuck = !want.empty() && want == walking_ && std::abs(x - lastX_) < 0.01f;
    lastX_ = x;
    if (want == walking_ && !stuck) return;
    if (!walking_.empty()) hands_.release();
    walking_ = want;
    if (!want.empty())
        if (engine::Object* button = Hud(want)) hands_.press(*button);
}

} // namespace drive
