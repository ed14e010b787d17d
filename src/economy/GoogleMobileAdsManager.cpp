/*
 * Runs rewarded adverts from start-up to payout. CoStart waits for the placement map, then InitAd
 * creates one advert per scene; a screen hands in its overlay through SetBlockerAction, which
 * starts a monitor that checks network and loading every two seconds. OnAdLoad shows the active
 * scene's advert if it is ready, and the service answers through the Handle methods, which set the
 * shared flags. CoMonitorGetReward watches those flags and pays once the advert is both rewarded
 * and closed. Touch and sound go off in ShowAd and must come back on every way out.
 */
#include "economy/GoogleMobileAdsManager.h"

#include "battle/camera/AirborneManager.h"
#include "campaign/duel/FireFightManager.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsAdUnitKey.h"
#include "economy/RewardDailyManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "platform/AdService.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/WalletManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/TextKey.h"

#include <fmt/format.h>

namespace economy {

using common::VexilUtil;

namespace {

// kOffline and kAdCoinEarned are message ids for ShortMessage; kNoFill is an error code for
// ErrorShortMessage, the 3 of ErrorName. The two number spaces are separate, so 2 as a message is
// not code 2.
constexpr int kOffline = 2;
constexpr int kAdCoinEarned = 50;
constexpr int kNoFill = 3;
// The overlay's own word for why no advert shows: still coming, or no network.
constexpr const char* kAdComing = "Loading";
constexpr const char* kNoNetwork = "Offline";

const char* ErrorName(int code) {
    switch (code) {
    case 0:
        return "ERROR_CODE_INTERNAL_ERROR";
    case 1:
        return "ERROR_CODE_INVALID_REQUEST";
    case 2:
        return "ERROR_CODE_NETWORK_ERROR";
    case 3:
        return "ERROR_CODE_NO_FILL";
    case 8:
        return "ERROR_CODE_APP_ID_MISSING";
    case 9:
        return "ERROR_CODE_MEDIATION_NO_FILL";
    case 10:
        return "ERROR_CODE_REQUEST_ID_MISMATCH";
    case 11:
        return "ERROR_CODE_INVALID_AD_STRING";
    default:
        return "";
    }
}

void ShortMessage(int id) {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(id);
}

void Mute(bool off) {
    if (shell::AudioManager::instance) shell::AudioManager::instance->ToggleMuteBGMSFX(off);
}

} // namespace

void GoogleMobileAdsManager::Describe(engine::Type<GoogleMobileAdsManager>& type) {
    type.Field("loading", &GoogleMobileAdsManager::loading);
    type.Field("isAdShowing", &GoogleMobileAdsManager::isAdShowing);
    type.Field("isAdLoaded", &GoogleMobileAdsManager::isAdLoaded);
    type.Field("isAdLoading", &GoogleMobileAdsManager::isAdLoading);
    type.Field("isCanAd", &GoogleMobileAdsManager::isCanAd);
    type.Operation("OnAdLoad", &GoogleMobileAdsManager::OnAdLoadByKind);
    type.Operation("ResetAdStatus", &GoogleMobileAdsManager::ResetAdStatus);
}

std::map<int, std::string> GoogleMobileAdsManager::PlacementsByScene() {
    auto* keys = GoogleMobileAdsAdUnitKey::instance.Get();
    return keys ? keys->adTypeDic : std::map<int, std::string>{};
}

void GoogleMobileAdsManager::Awake() {
    if (!engine::ClaimKeptInstance(instance, this)) return;
    currentADID = platform::AdService::Get().AdvertisingId();
}

void GoogleMobileAdsManager::Start() {
    if (instance.Get() != this) return;
    StartRoutine(CoStart());
}

engine::Routine GoogleMobileAdsManager::CoStart() {
    co_await engine::Until([] { return !PlacementsByScene().empty(); });
    InitAd();
}

void GoogleMobileAdsManager::MakeMissingAdverts() {
    // Skipping scenes that already have a handle makes this repeatable. It can run twice, because
    // InitAd does not set isAdInitIng and the monitor may start InitAndLoadAd before the first
    // answer arrives.
    for (auto& [scene, id] : PlacementsByScene())
        if (!rewardedAdDic.count(scene)) rewardedAdDic[scene] = CreateAndLoadRewardedAd(id);
}

void GoogleMobileAdsManager::InitAd() {
    auto& ads = platform::AdService::Get();
    if (!ads.IsOnline()) return;
    // The callback may come after this component is gone, so it holds a Ref and tests it before
    // use.
    engine::Ref<GoogleMobileAdsManager> self = this;
    ads.Initialize([self] {
        if (!self) return;
        VexilUtil::DebugLog("## Initialization complete.");
        self->MakeMissingAdverts();
        self->isAdInitFinished = true;
    });
}

void GoogleMobileAdsManager::InitAndLoadAd() {
    auto& ads = platform::AdService::Get();
    if (!ads.IsOnline()) return;
    isAdInitIng = true;
    engine::Ref<GoogleMobileAdsManager> self = this;
    ads.Initialize([self] {
        if (!self) return;
        VexilUtil::DebugLog("## Initialization complete. [initstatus] ready");
        self->MakeMissingAdverts();
        self->isAdInitFinished = true;
        self->isAdInitIng = false;
        self->SetAdLoad();
    });
}

int GoogleMobileAdsManager::CreateAndLoadRewardedAd(const std::string& adUnitId) {
    engine::Ref<GoogleMobileAdsManager> self = this;
    platform::AdService::Events events;
    // Every advert reports to the same handlers and shares one set of flags; neither the handle
    // nor the scene is passed along.
    events.loaded = [self] {
        if (self) self->HandleLoaded();
    };
    events.opening = [self] {
        if (self) self->HandleOpening();
    };
    events.failedToLoad = [self](int c, const std::string& m) {
        if (self) self->HandleFailedToLoad(c, m);
    };
    events.failedToShow = [self](int c, const std::string& m) {
        if (self) self->HandleFailedToShow(c, m);
    };
    events.closed = [self] {
        if (self) self->HandleClosed();
    };
    events.rewardEarned = [self](double a, const std::string& t) {
        if (self) self->HandleReward(a, t);
    };
    auto& ads = platform::AdService::Get();
    int ad = ads.Create(adUnitId, std::move(events));
    ads.Load(ad);
    return ad;
}

int GoogleMobileAdsManager::CurrentAd() const {
    // Keys come from SceneEnumData while the lookup uses the scene's build index, so the two
    // numberings must agree. A result of -1 means the scene has no advert.
    auto it = rewardedAdDic.find(engine::World::Get().ActiveScene().BuildIndex());
    return it == rewardedAdDic.end() ? -1 : it->second;
}

void GoogleMobileAdsManager::SetAdLoad() {
    VexilUtil::DebugLog("[SetAdLoad]");
    auto& ads = platform::AdService::Get();
    if (!ads.IsOnline()) return;
    int ad = CurrentAd();
    if (ad < 0) return;
    isAdLoaded = ads.IsLoaded(ad);
    VexilUtil::DebugLog(fmt::format("-- isAdLoaded: {0}", isAdLoaded));
    if (!isAdLoaded) {
        // Set before Load, so that a loaded or failed event raised during the call can clear it
        // and the flag is not left standing.
        isAdLoading = true;
        ads.Load(ad);
    }
}

void GoogleMobileAdsManager::SetBlockerAction(AdBlockerManager* blocker) {
    if (!blocker) return;
    adBlockerMgr = blocker;
    // The callback keeps its own Ref, so it does nothing once the overlay is gone. True covers the
    // button, false frees it.
    engine::Ref<AdBlockerManager> overlay = blocker;
    actionAdBtnBlock = [overlay](bool show) {
        if (overlay) overlay->object().SetActive(show);
    };
    StartMonitor();
}

void GoogleMobileAdsManager::StartMonitor() {
    StopMonitor();
    VexilUtil::DebugLog(fmt::format("> OnMonitorNetwork START / isAdShowing: {0}", isAdShowing));
    monitor_ = StartRoutine(CoMonitorNetwork());
}

void GoogleMobileAdsManager::StopMonitor() {
    if (!monitor_) return;
    StopRoutine(monitor_);
    monitor_ = {};
    VexilUtil::DebugLog("> OnMonitorNetwork STOP!!");
}

engine::Routine GoogleMobileAdsManager::CoMonitorNetwork() {
    while (true) {
        // The wait comes first, so a restarted monitor acts only after two seconds. The loop has
        // no end of its own; StopMonitor ends it.
        co_await engine::RealSeconds(2);
        if (!isAdShowing) CheckNetworkAndToggleAdBtn();
    }
}

void GoogleMobileAdsManager::CheckNetworkAndToggleAdBtn() {
    if (!adBlockerMgr || !actionAdBtnBlock) return;
    auto& ads = platform::AdService::Get();
    bool online = ads.IsOnline();
    if (online) {
        int ad = CurrentAd();
        // Asks the service about this scene's advert instead of reading isAdLoaded, which an
        // advert of another scene may have set.
        bool loaded = ad >= 0 && ads.IsLoaded(ad);
        actionAdBtnBlock(!loaded);
        // Not ready and nothing pending leads to one of two steps: load again if the service is
        // initialized, otherwise initialize it. While a load or an initialization is pending, the
        // tick only updates the overlay.
        if (isAdInitFinished && !loaded && !isAdLoading)
            SetAdLoad();
        else if (!isAdInitFinished && !isAdInitIng)
            InitAndLoadAd();
    } else {
        actionAdBtnBlock(true);
        // Dropping the pending mark lets the first tick back online request the advert again.
        isAdLoading = false;
    }
    adBlockerMgr->OnChangeText(online ? kAdComing : kNoNetwork);
}

void GoogleMobileAdsManager::OnAdLoad(ADRequest request) {
    if (!isCanAd) return;
    auto& ads = platform::AdService::Get();
    if (!ads.IsOnline()) {
        ShortMessage(kOffline);
        return;
    }
    aDReq = request;
    if (isAdInitFinished) {
        int ad = CurrentAd();
        isAdLoaded = ad >= 0 && ads.IsLoaded(ad);
        VexilUtil::DebugLog(fmt::format("> isAdLoaded? ---> {0}", isAdLoaded));
        if (isAdLoaded) {
            ShowAd(ad);
            return;
        }
    } else {
        // The request is not queued: this only starts the initialization, and the player gets the
        // no-fill message below and has to ask again.
        InitAd();
    }
    ErrorShortMessage(kNoFill);
    if (actionAdBtnBlock) actionAdBtnBlock(true);
}

void GoogleMobileAdsManager::ShowAd(int ad) {
    IsCanTouchScreen(false);
    Mute(true);
    platform::AdService::Get().Show(ad);
    StopMonitor();
    if (actionAdBtnBlock) actionAdBtnBlock(true);
    isAdLoaded = false;
    // An earlier watcher would answer to the same flags. isRewardSuccess must be false by now, or
    // the new one would pay before the advert opens.
    if (rewardWatcher_) StopRoutine(rewardWatcher_);
    rewardWatcher_ = StartRoutine(CoMonitorGetReward());
}

void GoogleMobileAdsManager::IsCanTouchScreen(bool canTouch) {
    isCanAd = canTouch;
    if (engine::Object* canvas = engine::World::Get().FindWithTag("Canvas"))
        if (auto* raycaster = canvas->Get<engine::ui::GraphicRaycaster>()) raycaster->SetEnabled(canTouch);
    if (canTouch && loading && loading->ActiveSelf()) loading->SetActive(false);
}

void GoogleMobileAdsManager::ResetAdStatus() {
    // isAdInitFinished and rewardedAdDic stay, so the service and its adverts outlive the reset.
    // With the overlay action empty, monitor checks do nothing until SetBlockerAction is called
    // again.
    isRewardSuccess = isAdInitIng = isAdLoading = isAdLoaded = isAdShowing = false;
    StopMonitor();
    actionAdBtnBlock = nullptr;
}

void GoogleMobileAdsManager::HandleLoaded() {
    VexilUtil::DebugLog("> 보상 광고 불러 온 후 [HandleRewardedAdLoaded] :  event received");
    isAdLoading = false;
    isAdLoaded = true;
    if (actionAdBtnBlock) actionAdBtnBlock(false);
}

void GoogleMobileAdsManager::HandleOpening() {
    isAdLoaded = false;
    isAdShowing = true;
    VexilUtil::DebugLog(
        fmt::format("> [HandleRewardedAdOpening] id: {0} / isAdLoaded: {1} / isAdShowing: {2}", currentADID,
                    isAdLoaded, isAdShowing));
}

// Gives touch back and drops the watcher, so nothing is paid. Sound and the monitor are left to
// the callers.
void GoogleMobileAdsManager::EndShowingAsFailure() {
    isAdShowing = false;
    IsCanTouchScreen(true);
    if (rewardWatcher_) StopRoutine(rewardWatcher_);
    rewardWatcher_ = {};
}

void GoogleMobileAdsManager::HandleFailedToLoad(int code, const std::string& message) {
    EndShowingAsFailure();
    // A failed load is over: without this the monitor would never try again.
    isAdLoading = false;
    VexilUtil::DebugLog("> 보상 광고 불러오기 실패 [HandleRewardedAdFailedToLoad]");
    VexilUtil::DebugLog(fmt::format("[코드] : {0} / [메세지] : {1}", code, message));
    Mute(false);
    StartMonitor();
}

void GoogleMobileAdsManager::HandleFailedToShow(int code, const std::string& message) {
    EndShowingAsFailure();
    VexilUtil::DebugLog("> 보상 광고 보여주기 실패 [HandleRewardedAdFailedToShow]");
    VexilUtil::DebugLog(fmt::format("[코드] : {0} / [메세지] : {1}", code, message));
    ErrorShortMessage(code);
    Mute(false);
    StartMonitor();
}

void GoogleMobileAdsManager::HandleReward(double amount, const std::string& type) {
    // Only marks the reward; the payout waits for the close. Amount and type are just logged,
    // since an advert pays one coin whatever they say.
    isRewardSuccess = true;
    VexilUtil::DebugLog("### OnUserEarnedReward");
    VexilUtil::DebugLog(fmt::format("amount: {0} / type: {1}", amount, type));
}

void GoogleMobileAdsManager::HandleClosed() {
    VexilUtil::DebugLog("> 보상 광고 닫기 HandleRewardedAdClosed event received");
    StartMonitor();
    isAdShowing = false;
    VexilUtil::DebugLog("### OnAdClosed");
    // The reward has to arrive before the close. If it has, touch and sound stay off here and
    // CoMonitorGetReward restores them; if not, the showing ends as a failure.
    if (!isRewardSuccess) {
        EndShowingAsFailure();
        Mute(false);
    }
}

engine::Routine GoogleMobileAdsManager::CoMonitorGetReward() {
    co_await engine::Until([this] { return !isAdShowing && isRewardSuccess; });
    VexilUtil::DebugLog("> CoMonitorGetReward isAdShowing=false, isRewardSuccess=true ---> "
                        "isRewardSuccess=false로 바꾸고 광고 로드하기");
    IsCanTouchScreen(true);
    if (auto& slot = data::GlobalState::savedSlot) {
        auto& wallet = slot->Inventory()->wallet;
        // The limit of 999 applies to the counter and not to this call: with 999 coins in the
        // wallet, SetAdCnt gets 1000 and the counter 999.
        wallet.SetAdCnt(wallet.AdCnt() + 1);
        if (save::WalletManager::instance)
            save::WalletManager::instance->SetADCoinCnt(std::min(wallet.AdCnt(), 999));
    }
    if (battle::AirborneManager::instance) battle::AirborneManager::instance->SetAdCnt();
    if (campaign::duel::FireFightManager::instance)
        campaign::duel::FireFightManager::instance->RefreshAdCoinStatus();
    if (shell::AnalyticsManager::instance)
        shell::AnalyticsManager::instance->OnSetAdCoin(static_cast<int>(aDReq));
    Mute(false);
    // Cleared before the next load and before the wait, so a new showing starts without the old
    // reward.
    isRewardSuccess = false;
    SetAdLoad();
    co_await engine::RealSeconds(0.3f);
    ShortMessage(kAdCoinEarned);
    RewardDailyManager::ViewAd();
}

void GoogleMobileAdsManager::ErrorShortMessage(int errVal) {
    VexilUtil::DebugLog(fmt::format("[에러코드] : {0} , [에러번호] {1}", ErrorName(errVal), errVal));
    // These codes are only logged. Code 2 picks cantConnectionNetworkTxtId and the rest, such as
    // 3, shortADCoinCntTxtId; an id that no shop screen has set yet shows nothing.
    if (errVal == 0 || errVal == 1 || (errVal >= 8 && errVal <= 11)) return;
    auto id = errVal == 2 ? cantConnectionNetworkTxtId : shortADCoinCntTxtId;
    if (id) ShortMessage(*id);
}

} // namespace economy
