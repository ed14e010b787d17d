#include "battle/hud/BattleControllerManager.h"

#include "battle/commander/BattleLinks.h"
#include "battle/commander/PlayerManager.h"
#include "battle/commander/SkillRules.h"
#include "battle/hud/HudRules.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <string>

namespace battle {

void BattleControllerManager::Describe(engine::Type<BattleControllerManager>& type) {
    type.Field("selectedIndex", &BattleControllerManager::selectedIndex);
    type.Field("moveXLeft", &BattleControllerManager::moveXLeft);
    type.Field("moveXRight", &BattleControllerManager::moveXRight);
    type.Field("isArrowGo", &BattleControllerManager::isArrowGo);
    type.Field("isBGLoaded", &BattleControllerManager::isBGLoaded);
    type.Field("txtCurrentFP", &BattleControllerManager::txtCurrentFP);
    type.Field("txtMaxFP", &BattleControllerManager::txtMaxFP);
    type.Field("txtCurrentMP", &BattleControllerManager::txtCurrentMP);
    type.Field("txtMaxMP", &BattleControllerManager::txtMaxMP);
    type.Field("angerLv", &BattleControllerManager::angerLv);
    type.Field("battleTime", &BattleControllerManager::battleTime);
    type.Field("txtCntCurr", &BattleControllerManager::txtCntCurr);
    type.Field("txtCntMax", &BattleControllerManager::txtCntMax);
    type.Field("fpGage", &BattleControllerManager::fpGage);
    type.Field("mpGage", &BattleControllerManager::mpGage);
    type.Field("angerGage", &BattleControllerManager::angerGage);
    type.Field("commGage", &BattleControllerManager::commGage);
    type.Field("enemyGage", &BattleControllerManager::enemyGage);
    type.Field("arrow", &BattleControllerManager::arrow);
    type.Field("arrowGo", &BattleControllerManager::arrowGo);
    type.Field("items", &BattleControllerManager::items);
    type.Operation("SetCurrentFP", &BattleControllerManager::SetCurrentFP);
    type.Operation("SetCurrentMP", &BattleControllerManager::SetCurrentMP);
    type.Operation("BlinkFPGage", &BattleControllerManager::BlinkFPGage);
    type.Operation("BlinkMPGage", &BattleControllerManager::BlinkMPGage);
    type.Operation("OnDisplayManaWarning", &BattleControllerManager::OnDisplayManaWarning);
    type.Operation("SetBattleTimeUI", &BattleControllerManager::SetBattleTimeUI);
    type.Operation("SetPeopleCnt", &BattleControllerManager::SetPeopleCnt);
    type.Operation("ShowArrowGo", &BattleControllerManager::ShowArrowGo);
    type.Operation("HideArrowGo", &BattleControllerManager::HideArrowGo);
    type.Operation("SetMoveBtnLeft", &BattleControllerManager::SetMoveBtnLeft);
    type.Operation("SetMoveBtnRight", &BattleControllerManager::SetMoveBtnRight);
    type.Operation("OnCallAngerSkill", &BattleControllerManager::OnCallAngerSkill);
}

void BattleControllerManager::Awake() {
    if (!instance) instance = this;
}

void BattleControllerManager::Start() {
    if (auto* commander = PlayerManager::instance.Get()) {
        manaMax = std::max(1.f, commander->stats.mp);
        totalCnt = 0;
        if (txtMaxMP) txtMaxMP->SetText(fmt::format("{}", commander->stats.mp));
    }
    if (commGage) commGage->fillAmount = 1;
    if (enemyGage) enemyGage->fillAmount = 1;
    if (battleTime) battleTime->SetText("<color=#" + battleNormalTxtColor + ">0:00</color>");
    if (arrowGo) arrowGo->SetActive(false);
}

void BattleControllerManager::SetCurrentFP(int fp) {
    if (txtCurrentFP) txtCurrentFP->SetText(std::to_string(fp));
    if (fpGage) fpGage->fillAmount = static_cast<float>(fp) / foodMax;
}

void BattleControllerManager::SetCurrentMP(int mp) {
    if (txtCurrentMP) txtCurrentMP->SetText(std::to_string(mp));
    if (mpGage) mpGage->fillAmount = static_cast<float>(mp) / manaMax;
}

void BattleControllerManager::OnDisplayManaWarning() {
    if (auto* alert = object().FindDeep("alertMana"))
        if (auto* anim = alert->Get<engine::Animator>()) anim->Play("alertMana[Script]");
}

int BattleControllerManager::SetCurrentAnger(int anger, int lv, int angerMax) {
    if (angerLv) angerLv->SetText(std::to_string(lv));
    if (angerGage && angerMax > 0)
        angerGage->fillAmount = static_cast<float>(anger) / static_cast<float>(angerMax);
    return lv;
}

void BattleControllerManager::SetBattleTimeUI(float seconds) {
    if (battleTime) battleTime->SetText(ClockText(seconds, battleNormalTxtColor, battleWarningTxtColor));
}

void BattleControllerManager::SetCommHPGage(float gage, bool isInit) {
    if (isInit)
        totalCommHP = currCommHP = gage;
    else
        currCommHP += gage;
    currCommHP = std::min(currCommHP, totalCommHP);
    if (commGage && totalCommHP > 0) commGage->fillAmount = std::clamp(currCommHP / totalCommHP, 0.f, 1.f);
}

void BattleControllerManager::SetEnemyHPGage(float gage, bool isInit, bool isCinematic) {
    if (isInit) {
        totalEnemyHP = currEnemyHP = gage;
    } else if (isCinematic) {
        currEnemyHP = 0;
        totalEnemyHP = gage;
    } else {
        currEnemyHP += gage;
    }
    if (enemyGage && totalEnemyHP > 0)
        enemyGage->fillAmount = std::clamp(currEnemyHP / totalEnemyHP, 0.f, 1.f);
}

void BattleControllerManager::SetArrowPosInHPGage(float bgBoundLeft, float bgBoundRight) {
    auto* commander = PlayerManager::instance.Get();
    if (!arrow || !commander) return;
    float x =
        MarkerLocalX(commander->transform().Position().x, bgBoundLeft, bgBoundRight, arrowHalfGageWidth);
    auto& rect = arrow->transform;
    rect.SetAnchoredPosition({x, rect.anchoredPosition.y});
}

bool BattleControllerManager::SetPeopleCnt(int cnt) {
    auto& links = BattleLinks::Get();
    int current = links.battle.Int("currentAllyMinionCount");
    if (current + cnt < 0)
        engine::LogError("현재 인구 수 :{}에서 {}만큼 증가하면 {}이 되므로 0보다 낮습니다.", current, cnt,
                         current + cnt);
    if (current + cnt > totalCnt) return false;
    current += cnt;
    links.SetBattleField("currentAllyMinionCount", std::to_string(current));
    if (txtCntCurr) txtCntCurr->SetText(PeopleCountText(current));
    if (txtCntMax) txtCntMax->SetText(PeopleCountText(totalCnt));
    int alive = links.battle.Int("alivedAllyMinionCount") + (cnt > 0 ? 1 : -1);
    links.SetBattleField("alivedAllyMinionCount", std::to_string(alive));
    if (cnt > 0) links.battle.Call("OnSetGenAllyMinionCnt", 1);
    return true;
}

void BattleControllerManager::ShowArrowGo() {
    isArrowGo = BattleLinks::Get().battle.Int("stageId") < 3;
    if (arrowGo) arrowGo->SetActive(isArrowGo);
}

void BattleControllerManager::HideArrowGo() {
    isArrowGo = false;
    if (arrowGo) arrowGo->SetActive(false);
}

bool BattleControllerManager::MoveAllowed() const {
    auto* commander = PlayerManager::instance.Get();
    return !BattleLinks::Get().Frozen() && commander && commander->battleState != BattleState::Attack &&
           commander->canMove;
}

void BattleControllerManager::SetMoveBtnLeft(bool isDown) {
    bool down = isDown && MoveAllowed();
    moveXLeft = down ? -1 : 0;
    if (auto* commander = PlayerManager::instance.Get()) {
        commander->SetCommanderStatus(down ? BattleState::Walk : BattleState::Idle);
        commander->SetWalkBoolAnim(down ? 1 : 0);
    }
}

void BattleControllerManager::SetMoveBtnRight(bool isDown) {
    bool down = isDown && MoveAllowed();
    moveXRight = down ? 1 : 0;
    if (auto* commander = PlayerManager::instance.Get()) {
        commander->SetCommanderStatus(down ? BattleState::Walk : BattleState::Idle);
        commander->SetWalkBoolAnim(down ? 1 : 0);
    }
}

void BattleControllerManager::OnCallAngerSkill() {
    auto* commander = PlayerManager::instance.Get();
    if (!commander) return;
    auto& links = BattleLinks::Get();
    std::map<int, bool> upgraded;
    // The battle lists the unlocked levels as "level:0|1" entries.
    std::string text = links.battle.Text("upgradedAngerByLv");
    for (int lv = 1; lv <= 3; ++lv)
        upgraded[lv] = text.find(std::to_string(lv) + ":1") != std::string::npos;
    AngerContext a;
    a.canManaSkill = commander->canManaSkill;
    a.canPowerSkill = commander->canPowerSkill;
    a.clockEnded = links.ClockEnded();
    a.maxAngerGagePerLv = links.battle.Int("maxAngerGagePerLv");
    a.currentAngerLv = links.battle.Int("currentAngerLv");
    a.upgradedAngerByLv = &upgraded;
    auto lv = AngerLevelToFire(a);
    if (!lv) return;
    if (*lv > 0) {
        commander->CallAngerSkill(*lv);
        commander->SetCommanderStatus(BattleState::Attack);
        Peer("RewardDailyManager").Call("UseAngerSkill", *lv);
    }
    links.battle.Call("ClearAngerGage");
}

int BattleControllerManager::RewardItemCount() const {
    int count = 0;
    if (!items) return 0;
    for (auto& child : items->Children())
        if (auto* slot = Peer::On(*child, "BattleItemSlotManager")) {
            for (auto* f : slot->type().AllFields())
                if (f->name == "id" && f->format && f->format(*slot) != "-1") ++count;
        }
    return count;
}

} // namespace battle
