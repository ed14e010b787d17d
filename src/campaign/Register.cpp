/*
 * Ties the campaign's component classes to the names they are registered under: the chapter map,
 * the item check modals, and the battle's pause, result and helper modals. It is one function
 * without state of its own, and it has to run before anything asks for one of these components by
 * name.
 */
#include "campaign/holding/ModalItemCheckManager.h"
#include "campaign/holding/ModalItemCheckResManager.h"
#include "campaign/Register.h"

#include "campaign/map/ChapterBattleInfoManager.h"
#include "campaign/map/ChapterCheckStarManager.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/map/ChapterStageIconManager.h"
#include "campaign/map/ChapterSubmissionInfoManager.h"
#include "campaign/results/BattleDefeatModalManager.h"
#include "campaign/results/BattleEmptyVictoryModalManager.h"
#include "campaign/results/BattleHelperADModalManager.h"
#include "campaign/results/BattleModalTotalManager.h"
#include "campaign/results/BattlePauseModalManager.h"
#include "campaign/results/BattleVictoryModalManager.h"
#include "campaign/results/ResultStarCountManager.h"
#include "engine/scene/Type.h"

namespace campaign {

void RegisterCampaignComponents() {
    // The string is separate from the class, so the compiler does not notice when the two drift
    // apart. Here each string equals its class name; a renamed class needs a decision about its
    // string, and a new component needs its own line and header.
    engine::Register<ChapterManager>("ChapterManager");
    engine::Register<ModalItemCheckManager>("ModalItemCheckManager");
    engine::Register<ModalItemCheckResManager>("ModalItemCheckResManager");
    engine::Register<ChapterStageIconManager>("ChapterStageIconManager");
    engine::Register<ChapterCheckStarManager>("ChapterCheckStarManager");
    engine::Register<ChapterBattleInfoManager>("ChapterBattleInfoManager");
    engine::Register<ChapterSubmissionInfoManager>("ChapterSubmissionInfoManager");
    engine::Register<BattleModalTotalManager>("BattleModalTotalManager");
    engine::Register<BattlePauseModalManager>("BattlePauseModalManager");
    engine::Register<BattleVictoryModalManager>("BattleVictoryModalManager");
    engine::Register<BattleEmptyVictoryModalManager>("BattleEmptyVictoryModalManager");
    engine::Register<BattleDefeatModalManager>("BattleDefeatModalManager");
    engine::Register<BattleHelperADModalManager>("BattleHelperADModalManager");
    engine::Register<ResultStarCountManager>("ResultStarCountManager");
}

} // namespace campaign
