/*
 * Binds the upgrade screens' component classes to the names under which the engine can create
 * them, then connects the wallet's medal notice to the tactics screen. Each registration pairs a
 * class with a string equal to its class name. The hook at the end looks up the tactics screen
 * only when it runs, so registering does not need that screen to exist.
 */
#include "upgrades/Register.h"

#include "engine/scene/Type.h"
#include "save/WalletManager.h"
#include "upgrades/UpgradeItemSlot.h"
#include "upgrades/UpgradeWalletStrip.h"
#include "upgrades/allies/AllyMinionGuideManager.h"
#include "upgrades/commander/AnimationEventManager.h"
#include "upgrades/allies/AllyMinionInfoManager.h"
#include "upgrades/allies/AllyMinionSlotManager.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"
#include "upgrades/allies/ModalAllyMinionActivatedManager.h"
#include "upgrades/allies/ModalAllyMinionInfoManager.h"
#include "upgrades/commander/CommanderSkillItem.h"
#include "upgrades/commander/CommanderSkillSelectItem.h"
#include "upgrades/commander/CommanderSkillUpgradeManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"
#include "upgrades/commander/StatRow.h"
#include "upgrades/commander/CommanderSkillSelectManager.h"
#include "upgrades/commander/CommanderTabManager.h"
#include "upgrades/commander/CommanderTacticsItem.h"
#include "upgrades/commander/CommanderTacticsUpgradeManager.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"
#include "upgrades/commander/ModalResetTacticsManager.h"
#include "upgrades/commander/ModalSkillInfoManager.h"

namespace upgrades {

void RegisterUpgradeComponents() {
    // The string is the lookup key for scenes and templates, so renaming a class here without
    // changing the data that names it breaks the link between them.
    engine::Register<CommanderTabManager>("CommanderTabManager");
    // The key repeats the class name letter for letter; keep this spelling in step with the data
    // that uses it.
    engine::Register<CommanderUpgadeUnitManager>("CommanderUpgadeUnitManager");
    engine::Register<CommanderTacticsItem>("CommanderTacticsItem");
    engine::Register<CommanderTacticsUpgradeManager>("CommanderTacticsUpgradeManager");
    engine::Register<ModalResetTacticsManager>("ModalResetTacticsManager");
    engine::Register<CommanderSkillSelectManager>("CommanderSkillSelectManager");
    engine::Register<CommanderSkillSelectItem>("CommanderSkillSelectItem");
    engine::Register<CommanderSkillUpgradeManager>("CommanderSkillUpgradeManager");
    engine::Register<CommanderSkillItem>("CommanderSkillItem");
    engine::Register<ModalCommSkillUpgradeManager>("ModalCommSkillUpgradeManager");
    engine::Register<ModalSkillInfoManager>("ModalSkillInfoManager");
    engine::Register<StatRow>("StatRow");
    // This slot and the wallet strip below sit outside the commander and ally folders.
    engine::Register<UpgradeItemSlot>("UpgradeItemSlot");
    engine::Register<UpgradeWalletStrip>("UpgradeWalletStrip");
    engine::Register<AnimationEventManager>("AnimationEventManager");
    engine::Register<AllyMinionGuideManager>("AllyMinionGuideManager");
    engine::Register<AllyMinionInfoManager>("AllyMinionInfoManager");
    engine::Register<AllyMinionStatUpgradeManager>("AllyMinionStatUpgradeManager");
    engine::Register<AllyMinionSlotManager>("AllyMinionSlotManager");
    // This class has no include of its own above; its declaration arrives through one of the other
    // headers, so removing an include that seems unrelated can stop this line from compiling.
    engine::Register<AllyMinionSlotItem>("AllyMinionSlotItem");
    engine::Register<ModalAllyMinionActivatedManager>("ModalAllyMinionActivatedManager");
    engine::Register<ModalAllyMinionInfoManager>("ModalAllyMinionInfoManager");
    // The currency bar's medal button shows its medals on the tactics screen too, when it is open.
    save::WalletManager::onMedalsChanged = [] {
        // The lambda captures nothing and asks for the instance at each call, so a medal change
        // while no tactics screen exists does nothing, and no pointer to a closed screen is kept.
        if (auto* tactics = CommanderTacticsUpgradeManager::instance.Get()) tactics->SetMedalQty();
    };
}

} // namespace upgrades
