/*
 * Connects the shell to the modules below it and to the engine's type registry. It hands callbacks
 * to the save and common modules, so that they can open the shop, show a message or report a save
 * problem through shell code, and it registers the shell's component classes under string names.
 * The shop and message callbacks look up their targets when they run, so installing them needs no
 * live scene.
 */
#include "shell/Register.h"

#include "common/ShortMessage.h"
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
#include "shell/notices/SaveNoticeBoard.h"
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

void RegisterShellComponents() {
    // The currency bar's shop button.
    save::WalletManager::openStore = [] {
        // Checked on every call, because the callback is installed whether or not a scene manager
        // exists; while there is none, the request is dropped.
        if (MgmtScene::instance)
            MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::Shop), true);
    };
    // The records name their refusals (a full wallet) by message; the toast shows them.
    common::ShortMessage::SetHandler([](int messageId) { ShowToast(messageId); });
    // The name is passed separately from the type, so renaming a class leaves its registered name
    // as it was. Change the string only together with whatever looks the component up by it.
    engine::Register<MgmtScene>("MgmtScene");
    engine::Register<CloseManager>("CloseManager");
    engine::Register<SafeAreaManager>("SafeAreaManager");
    engine::Register<NetworkMarkManager>("NetworkMarkManager");
    engine::Register<ModalManager>("ModalManager");
    engine::Register<ModalShortMsgManager>("ModalShortMsgManager");
    engine::Register<QuitGameManager>("QuitGameManager");
    // What goes wrong with the saves is told on screen as well as in the log.
    save::LocalStorage::onNotice = [](save::LocalStorage::Notice notice) { SaveNoticeBoard::Post(notice); };
    engine::Register<SaveNoticeBoard>("SaveNoticeBoard");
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
