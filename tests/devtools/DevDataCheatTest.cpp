#include "data/GlobalState.h"
#include "devtools/DevDataCheatManager.h"
#include "engine/scene/World.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"

#include <gtest/gtest.h>

namespace devtools {
namespace {

using data::GlobalState;

// Nine chapter-1 stages, stage 3 an artillery duel; nothing is written while no slot is loaded.
class DevDataCheat : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<data::StageStageData> rows(9);
        for (int id = 0; id < 9; ++id) {
            rows[id].ID = id;
            rows[id].Chapter = 1;
            rows[id].StageNum = id + 1;
            rows[id].StageType =
                id == 3 ? data::StageTypeEnumData::FireFight : data::StageTypeEnumData::Battle;
        }
        GlobalState::stageStageDatas = rows;
        GlobalState::isLoaded = false;
        GlobalState::savedSlot = std::make_shared<save::SavedSlot>();
        GlobalState::savedSlot->Stage()->SetData(nullptr);
        panel = &engine::World::Get().Create("DevDataCheatManager").Add<DevDataCheatManager>();
    }
    void TearDown() override { engine::World::Get().Clear(); }

    save::Stage& Stage() { return *GlobalState::savedSlot->Stage(); }
    std::vector<int> Cleared() {
        std::vector<int> ids;
        for (int id = 0; id < 9; ++id)
            if (Stage().GetIsStageCleared(id)) ids.push_back(id);
        return ids;
    }

    DevDataCheatManager* panel = nullptr;
};

// Asking for the first n battles clears them, takes the clears after them back, and stops at the
// first battle that was never cleared, whose later clears stay as they were.
TEST_F(DevDataCheat, TheFirstBattlesStayClearedAndTheNextOnesUpToAGapAreTakenBack) {
    for (int id : {0, 1, 2, 4, 5, 7})
        Stage().SetStageCleared(id, true, 1, 10, 3, {}, true);
    panel->changeBattleStageCleared = 3;
    panel->ChangeBattleStageCleared();
    EXPECT_EQ(Cleared(), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(panel->lastClearedStage, "Normal/1/8");

    // More than the battles there are (eight) changes nothing.
    panel->changeBattleStageCleared = 9;
    panel->ChangeBattleStageCleared();
    EXPECT_EQ(Cleared(), (std::vector<int>{0, 1, 2, 7}));

    // The second command marks rows from the top, passing over the duel.
    panel->stageClearedCnt2 = 5;
    panel->ChangeBattleStageCleared2();
    EXPECT_EQ(Cleared(), (std::vector<int>{0, 1, 2, 4, 7}));
}

} // namespace
} // namespace devtools
