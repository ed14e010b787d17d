#pragma once
/// GoogleMobileAdsManager: the rewarded-advert service of the whole run. It keeps one advert per
/// scene that offers them, shows one when a screen asks, takes touch and sound away while it is
/// on screen, pays one ad coin when the advert reports its reward and keeps the asking screen's
/// overlay (offline, loading, ready) up to date. Screens check the ad-coin cap themselves.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace economy {

class AdBlockerManager;

class GoogleMobileAdsManager : public engine::Component {
public:
    enum class ADRequest {
        None = 0,
        Shop = 1,
        BattleVictory = 2,
        Airborne = 3,
        Lv1ItemGet = 4,
        FireFight = 5
    };

    static void Describe(engine::Type<GoogleMobileAdsManager>& type);

    static inline engine::Ref<GoogleMobileAdsManager> instance;
    /// Android placement ids by scene number, from the placement table component; empty until it is built.
    static std::map<int, std::string> PlacementsByScene();
    /// The shop screen's message settings, once a shop screen has existed in the run.
    static inline std::optional<int> cantConnectionNetworkTxtId, shortADCoinCntTxtId;

    ADRequest aDReq = ADRequest::None;
    std::map<int, int> rewardedAdDic; // scene -> advert handle
    engine::Ref<engine::Object> loading;
    std::string currentADID;
    bool isAdInitFinished = false;
    bool isAdInitIng = false;
    bool isAdLoading = false;
    bool isAdLoaded = false;
    bool isAdShowing = false;
    bool isRewardSuccess = false;
    bool isCanAd = true;
    std::function<void(bool)> actionAdBtnBlock;
    engine::Ref<AdBlockerManager> adBlockerMgr;

    void Awake() override;
    void Start() override;

    void SetBlockerAction(AdBlockerManager* blocker);
    void OnAdLoad(ADRequest request);
    void OnAdLoadByKind(int request) { OnAdLoad(static_cast<ADRequest>(request)); }
    void ResetAdStatus();
    void IsCanTouchScreen(bool canTouch);
    void ErrorShortMessage(int errVal);

    // The advert's answers, on the main thread.
    void HandleLoaded();
    void HandleOpening();
    void HandleFailedToLoad(int code, const std::string& message);
    void HandleFailedToShow(int code, const std::string& message);
    void HandleClosed();
    void HandleReward(double amount, const std::string& type);

private:
    engine::Routine CoStart();
    engine::Routine CoMonitorNetwork();
    engine::Routine CoMonitorGetReward();
    void InitAd();
    void InitAndLoadAd();
    void MakeMissingAdverts();
    int CreateAndLoadRewardedAd(const std::string& adUnitId);
    void SetAdLoad();
    int CurrentAd() const;
    void ShowAd(int ad);
    void CheckNetworkAndToggleAdBtn();
    void StartMonitor();
    void StopMonitor();
    void EndShowingAsFailure();

    engine::RoutineHandle monitor_, rewardWatcher_;
};

} // namespace economy
