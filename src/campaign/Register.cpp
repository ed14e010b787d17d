#include "campaign/Register.h"

#include "campaign/map/ChapterBattleInfoManager.h"
#include "campaign/map/ChapterCheckStarManager.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/map/ChapterStageIconManager.h"
#include "campaign/map/ChapterSubmissionInfoManager.h"
#include "engine/scene/Type.h"

namespace campaign {

void RegisterCampaignComponents() {
    engine::Register<ChapterManager>("ChapterManager");
    engine::Register<ChapterStageIconManager>("ChapterStageIconManager");
    engine::Register<ChapterCheckStarManager>("ChapterCheckStarManager");
    engine::Register<ChapterBattleInfoManager>("ChapterBattleInfoManager");
    engine::Register<ChapterSubmissionInfoManager>("ChapterSubmissionInfoManager");
}

} // namespace campaign
