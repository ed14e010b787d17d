#pragma once
/// DevDataCheatManager: the developer's data panel. Its values are edited in the inspector while
/// the game runs, and each command writes one of them into the playing slot's records through the
/// records' own setters, so the change is saved like any other. It also pokes the daily-mission
/// record, asks for the remote configuration again and logs time tests. Nothing in the game calls
/// it. The first panel is kept across scene loads; a later copy removes itself.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <cstdint>
#include <string>

namespace devtools {

class DevDataCheatManager : public engine::Component {
public:
    enum class DevType { GlobalData = 0 };

    struct TimeData {
        std::string datetime;
        std::string unixtime;
    };

    static inline engine::Ref<DevDataCheatManager> instance;

    DevType devType0 = DevType::GlobalData;
    bool appUpdate = false;
    std::string timeStr = "00:00";
    int dailyMission = 0;
    std::int64_t changeGold_GoldCnt = 0;
    std::int64_t changeRuby_rubyCnt = 0;
    int changeGold_medalCnt = 0;
    int changeAd_adCnt = 0;
    std::string rewardItems;
    std::string itemIdAndQty;
    int changeBattleStageCleared = 0;
    std::string lastClearedStage = "클리어한 배틀 스테이지 로드 하면 나옴";
    int stageClearedCnt2 = 0;
    bool goBackScene = false;
    bool isChangedClear = false;

    static void Describe(engine::Type<DevDataCheatManager>& type);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetGoldCnt();
    void GetRubyCnt();
    void GetMedalCnt();
    void GetAdCoinCnt();
    void GetBattleStageCleared();
    void ChangeGoldCnt();
    void ChangeRubyCnt();
    void ChangeMedalCnt();
    void ChangeAdCoin();
    void TempPlusAdCoin();
    void TempMinusAdCoin();
    void ChangeBattleStageCleared();
    void ChangeBattleStageCleared2();
    void SetItemQty();
    int GetItemQty(const std::string& pair);
    void GetItemsQty();
    void GetItem() {}
    void GoBackScene();
    void RemoteConfigFetch();
    void CheckWorldTime();
    void ResetDailyMissionCompletedUI();
    void OpenDailyMissionCompletedUI();
    void OpenDailyMissionModal();
    void OnOneDayBeforeMissionStartTime();
    void OnSetMissionStartTime();
    void OnSetMissionResetTime();
    void OnGetMissionTime();
    void CheckDailyMissionUpdate();
    void TempOO();

private:
    bool isCopy_ = false;
};

} // namespace devtools
