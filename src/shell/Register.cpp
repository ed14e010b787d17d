#include "shell/Register.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "common/ShortMessage.h"
#include "economy/GoogleMobileAdsManager.h"
#include "engine/scene/Type.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AnimEvtManager.h"
#include "shell/audio/AudioItem.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/DestroyByAni.h"
#include "shell/audio/DestroyIt.h"
#include "shell/audio/SandGlassStartManager.h"
#include "shell/loading/AppUpdateManager.h"
#include "shell/loading/LoadingManager.h"
#include "shell/loading/UpdatePopupManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/modals/ModalShortMsgManager.h"
#include "shell/modals/QuitGameManager.h"
#include "shell/opening/OpeningManager.h"
#include "shell/opening/PolicyManager.h"
#include "shell/scenes/CloseManager.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/scenes/NetworkMarkManager.h"
#include "shell/scenes/SafeAreaManager.h"
#include "shell/ScreenToast.h"
#include "save/SavedSlotInfoList.h"
#include "save/WalletManager.h"

namespace shell {
namespace {

// The battle plays its sounds and shows its messages through the run-long services, when the
// run has them (a headless test of the battle alone has neither).
void OfferBattleServices() {
    auto& services = battle::BattleServices::Get();
    services.playSfx = [](data::SFXKeyEnumData key) { AudioManager::Play(key); };
    // The battle replays its music by setting the scene's track again and starting it.
    services.replayBgm = [] {
        if (!AudioManager::instance) return;
        AudioManager::instance->OnSceneBGMSound();
        AudioManager::instance->bgmAudio->Play();
    };
    services.fadeBgm = [](data::BGMKeyEnumData key) {
        if (AudioManager::instance) AudioManager::instance->BGMFadeInOutSound(key);
    };
    services.showShortMessage = [](int messageId) { ShowToast(messageId); };
    services.closeShortMessage = [] {
        if (!ModalManager::instance) return;
        if (auto* toast = ModalManager::instance->Current<ModalShortMsgManager>(Modal::ShortMessage))
            toast->Close();
    };
}

// What the scene manager asks of the battle: whether its background is ready to be faded
// in on, and what the back key does there.
void WireBattleScene() {
    MgmtScene::isSceneReady = [] {
        auto* hud = battle::BattleControllerManager::instance.Get();
        return !hud || hud->isBGLoaded;
    };
    // A running tutorial phase owns the battle: the back key does nothing then.
    MgmtScene::onBattleBackKey = [] {
        auto* battle = battle::BattleManager::instance.Get();
        if (!battle || save::SavedSlotInfoList::CurrentPhase() != data::PhaseTypeEnumData::None) return;
        auto* ads = economy::GoogleMobileAdsManager::instance.Get();
        battle->BackKey(ads && !ads->isAdShowing);
    };
}

} // namespace

void RegisterShellComponents() {
    OfferBattleServices();
    WireBattleScene();
    // The currency bar's shop button.
    save::WalletManager::openStore = [] {
        if (MgmtScene::instance)
            MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::Shop), true);
    };
    // The records name their refusals (a full wallet) by message; the toast shows them.
    common::ShortMessage::SetHandler([](int messageId) { ShowToast(messageId); });
    engine::Register<MgmtScene>("MgmtScene");
    engine::Register<CloseManager>("CloseManager");
    engine::Register<SafeAreaManager>("SafeAreaManager");
    engine::Register<NetworkMarkManager>("NetworkMarkManager");
    engine::Register<ModalManager>("ModalManager");
    engine::Register<ModalShortMsgManager>("ModalShortMsgManager");
    engine::Register<QuitGameManager>("QuitGameManager");
    engine::Register<AudioManager>("AudioManager");
    engine::Register<AudioItem>("AudioItem");
    engine::Register<AnimEvtManager>("AnimEvtManager");
    engine::Register<SandGlassStartManager>("SandGlassStartManager");
    engine::Register<DestroyByAni>("DestroyByAni");
    engine::Register<DestroyIt>("DestroyIt");
    engine::Register<AnalyticsManager>("AnalyticsManager");
    engine::Register<AppUpdateManager>("AppUpdateManager");
    engine::Register<UpdatePopupManager>("UpdatePopupManager");
    engine::Register<LoadingManager>("LoadingManager");
    engine::Register<OpeningManager>("OpeningManager");
    engine::Register<PolicyManager>("PolicyManager");
}

} // namespace shell
