/*
 * Fills the briefing panel's goal lines at start, opens and closes it through one animator flag,
 * and starts the fight once it is hidden. Init finds the animator and text lines and then has
 * SetSubMissions fetch the goals. OnTouch only clears the flag when there is a closing animation,
 * and leaves the rest to OnHide.
 */
#include "battle/missions/SubMissionControllerManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/missions/SubMissionManager.h"
#include "engine/core/Log.h"

namespace battle {

void SubMissionControllerManager::Describe(engine::Type<SubMissionControllerManager>& type) {
    type.Field("animParamName", &SubMissionControllerManager::animParamName);
    type.Operation("OnTouch", &SubMissionControllerManager::OnTouch);
    type.Operation("OnHide", &SubMissionControllerManager::OnHide);
    type.Operation("OnShow", &SubMissionControllerManager::OnShow);
}

void SubMissionControllerManager::Init() {
    if (!anim) anim = object().Get<engine::Animator>();
    // The mission lines sit inside the panel's frame, however deep the layout nests it.
    engine::Object* list = object().FindDeep("commanderMission");
    // Lines already assigned are kept. The objects are numbered from 1, so missions[0] belongs to
    // "txtMission01".
    for (size_t i = 0; i < missions.size(); ++i)
        if (!missions[i] && list)
            if (engine::Object* o = list->Find("txtMission0" + std::to_string(i + 1)))
                missions[i] = o->Get<engine::ui::Text>();
    if (anim && anim->HasParameter(animParamName)) anim->SetBool(animParamName, true);
    SetSubMissions();
}

void SubMissionControllerManager::SetSubMissions() {
    SubMissionManager* manager = SubMissionManager::instance.Get();
    if (!manager) return;
    // This call rebuilds the goals inside the manager, which also wipes their progress, so it
    // belongs before the fight. `list` refers to the manager's own records and not to a copy.
    const auto& list = manager->SetSubMissions();
    // A stage with fewer goals leaves no bare star under them.
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i]) {
            missions[i]->object().SetActive(i < list.size());
            if (i < list.size()) missions[i]->SetText(list[i].missionText);
        }
}

void SubMissionControllerManager::OnTouch() {
    engine::LogDebug("OnTouch!!");
    // Without a closing clip the panel closes at once.
    if (anim && anim->HasParameter(animParamName))
        anim->SetBool(animParamName, false);
    else
        OnHide();
}

// Both ways of closing end here, so this is the one place where the panel starts the battle. A
// manager that is absent is simply passed over.
void SubMissionControllerManager::OnHide() {
    object().SetActive(false);
    if (BattleManager* bm = BattleManager::instance.Get()) bm->OnBattleStartFunc();
    if (SubMissionManager* manager = SubMissionManager::instance.Get())
        manager->StartDetectSubMissionSuccess();
}

void SubMissionControllerManager::OnShow() {
    object().SetActive(true);
}

} // namespace battle
