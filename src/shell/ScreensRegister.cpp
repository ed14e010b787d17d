/*
 * Registers the component classes of the save-slot, lobby, settings and cloud-data screens with
 * the engine, each under a string name. It only fills the type registry: no component is created
 * here and no callback is installed, unlike in RegisterShellComponents.
 */
#include "shell/ScreensRegister.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/cloud/GameDataManager.h"
#include "shell/cloud/ModalGameDataManager.h"
#include "shell/lobby/LobbyAction.h"
#include "shell/lobby/LobbyManager.h"
#include "shell/lobby/MenuManager.h"
#include "shell/lobby/QuickBtnManager.h"
#include "shell/settings/AchieveManager.h"
#include "shell/settings/CreditManager.h"
#include "shell/settings/CustomerServiceManager.h"
#include "shell/settings/EventCodeManager.h"
#include "shell/settings/SettingAchieveManager.h"
#include "shell/settings/SettingManager.h"
#include "shell/slots/ModalDeleteDataManager.h"
#include "shell/slots/SaveSlotManager.h"
#include "shell/slots/SlotItem.h"

namespace shell {

void RegisterShellScreens() {
    engine::Register<SaveSlotManager>("SaveSlotManager");
    engine::Register<SlotItem>("SlotItem");
    engine::Register<ModalDeleteDataManager>("ModalDeleteDataManager");
    engine::Register<LobbyManager>("LobbyManager");
    engine::Register<QuickBtnManager>("QuickBtnManager");
    engine::Register<MenuManager>("MenuManager");
    // This name starts with a small letter while the class is LobbyAction. The string is what gets
    // registered, so bringing it into line with the class name would change the key under which
    // the type is found.
    engine::Register<LobbyAction>("lobbyAction");
    engine::Register<SettingAchieveManager>("SettingAchieveManager");
    engine::Register<SettingManager>("SettingManager");
    engine::Register<CreditManager>("CreditManager");
    engine::Register<CustomerServiceManager>("CustomerServiceManager");
    engine::Register<EventCodeManager>("EventCodeManager");
    engine::Register<AchieveManager>("AchieveManager");
    engine::Register<GameDataManager>("GameDataManager");
    engine::Register<ModalGameDataManager>("ModalGameDataManager");
}

} // namespace shell
