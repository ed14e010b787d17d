/*
 * Waits in the frame loop until the game has loaded, then puts the save slot in play and moves to
 * the requested scene, once. The scene name is turned into its build index at install time, so an
 * unknown name fails before anything is registered.
 */
#include "devapp/DevStart.h"

#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/slots/SlotRecords.h"

#include <memory>

namespace devapp {

using data::GlobalState;

namespace {

constexpr int kSlot = 0;

// PutSlotInPlay and the scene move dereference userStatus and the MgmtScene instance, so both must
// exist before this returns true.
bool LoadingOver() {
    return shell::MgmtScene::instance && GlobalState::userStatus && GlobalState::settings &&
           GlobalState::isFinishedLoading && data::HasRows(GlobalState::stageStageDatas);
}

void PutSlotInPlay() {
    auto& status = *GlobalState::userStatus;
    status.SetIsDoneOpeningWatch(true);
    status.policy.isPrivacy = status.policy.isTerms = true;
    status.policy.SetData();
    save::UserStatus::ForceSaveData();
    auto* list = GlobalState::savedSlotInfoList.get();
    if (list && list->GetListData(kSlot)) {
        shell::PutSavedSlotInPlay(kSlot);
    } else {
        shell::PutNewSlotInPlay(kSlot);
        // Looked up again because the slot had no entry before PutNewSlotInPlay. Only a new slot
        // gets its four phases marked; a continued one keeps its own.
        if (auto* info = GlobalState::savedSlotInfoList->GetListData(kSlot))
            for (auto phase : {data::PhaseTypeEnumData::Phase1, data::PhaseTypeEnumData::Phase2,
                               data::PhaseTypeEnumData::Phase3, data::PhaseTypeEnumData::Phase4})
                info->SetPhaseData(phase, true);
        save::SavedSlotInfoList::SaveData();
    }
    GlobalState::isLoaded = true;
}

} // namespace

bool DevStart::Install(const std::string& scene) {
    int index = engine::World::Get().BuildIndexOf(scene);
    if (index < 0) return false;
    // Shared by all copies of the callback, which stays registered and returns at once on later
    // frames.
    auto done = std::make_shared<bool>(false);
    engine::Engine::Get().AddSystem(engine::Phase::BeforeDraw, [done, index, scene] {
        if (*done || !LoadingOver()) return;
        *done = true;
        engine::LogInfo("developer start: slot {} into {}", kSlot, scene);
        PutSlotInPlay();
        shell::MgmtScene::instance->MoveScene(index);
    });
    return true;
}

} // namespace devapp
