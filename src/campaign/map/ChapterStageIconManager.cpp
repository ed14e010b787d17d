/*
 * Caches a map icon's child pawns when it wakes and turns its touches into dialogs. A stage touch
 * goes through ChapterManager's static instance, which opens the dialog, while the locked and
 * coming-soon touches go straight to a short message and need no map. The touch handlers read
 * stageId and stageType, so both must be set before a stage touch arrives.
 */
#include "campaign/map/ChapterStageIconManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterManager.h"
#include "save/Stage.h"

namespace campaign {

void ChapterStageIconManager::Describe(engine::Type<ChapterStageIconManager>& type) {
    type.Field("stageId", &ChapterStageIconManager::stageId);
    type.Operation("OnOpenInGameModal", &ChapterStageIconManager::OnOpenInGameModal);
    type.Operation("OnCallBattleSword", &ChapterStageIconManager::OnCallBattleSword);
    type.Operation("OnTouchLocked", &ChapterStageIconManager::OnTouchLocked);
    type.Operation("OnTouchComingSoon", &ChapterStageIconManager::OnTouchComingSoon);
    type.Operation("ShowShortMessage", &ChapterStageIconManager::ShowShortMessage);
}

void ChapterStageIconManager::Awake() {
    // Every pawn is optional: a battle icon has no lock, a bonus icon no flags.
    auto find = [this](std::string_view path) { return engine::Ref<engine::Object>(object().Find(path)); };
    // Paths start at the icon's own object; the three stars are children of the flag, so their
    // paths run through it.
    ingameAllyLion = find("pawn_Ally_Lion");
    ingameAllyFlag = find("pawn_Ally_Flag");
    ingameAllyFlagStar1 = find("pawn_Ally_Flag/star01");
    ingameAllyFlagStar2 = find("pawn_Ally_Flag/star02");
    ingameAllyFlagStar3 = find("pawn_Ally_Flag/star03");
    ingameEnemyEagle = find("pawn_Enemy_Eagle");
    ingameEnemyFlag = find("pawn_Enemy_Flag");
    battleSword = find("battleSword");
    bonusAllyCannon = find("pawn_Ally_Cannon");
    bonusEnemyCannon = find("pawn_Enemy_Cannon");
    bonusAllyFood = find("pawn_Ally_Food");
    bonusEnemyFood = find("pawn_Enemy_Food");
    bonusLock = find("pawn_Lock");
}

void ChapterStageIconManager::OnOpenInGameModal() {
    auto* map = ChapterManager::instance.Get();
    if (!map || !kit::HasSlot()) return;
    // Recorded before the branch, so whichever dialog opens finds the slot already pointing at
    // this stage.
    kit::Stage().currentStageId = stageId;
    // The raid test comes first: a FireFight stage that the raid stands on opens the raid dialog,
    // not the minigame one.
    if (stageId == map->battleSwordStageId) {
        OnCallBattleSword();
    } else if (stageType == data::StageTypeEnumData::FireFight) {
        map->OnCallMinigameFireModal(stageId);
    } else {
        map->OnCallBattleInfoModal(stageId);
    }
}

void ChapterStageIconManager::OnCallBattleSword() {
    if (auto* map = ChapterManager::instance.Get()) map->OnCallBattleSwordModal(stageId);
}

void ChapterStageIconManager::ShowShortMessage(int shortMsgID) {
    kit::ShortMessage(shortMsgID);
}

} // namespace campaign
