/*
 * Announces an unlocked unit in a dialog obtained from the modal manager. The static OnOpenModal
 * leaves the id in the shared allyMinionID, and OpenModal reads it from there to fill in the name
 * and picture. A newly made dialog opens itself from Start, while one that already exists is
 * opened directly.
 */
#include "upgrades/allies/ModalAllyMinionActivatedManager.h"

#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/UpgradeText.h"

namespace upgrades {

void ModalAllyMinionActivatedManager::OnOpenModal(int id) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::AllyMinionActivated, isAlreadyAdded);
    allyMinionID = id;
    // A new dialog is left to its own Start; opening it here as well would play the sound twice.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalAllyMinionActivatedManager>()) m->OpenModal();
}

void ModalAllyMinionActivatedManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalAllyMinionActivatedManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ModalAllyMinionActivatedManager::Start() {
    // These captions do not depend on the unit, so they are written once and OpenModal leaves them
    // alone.
    txtTitle->SetText(text::Gui(24));
    txtDesc->SetText(text::Guide(30));
    txtOk->SetText(text::Gui(0));
    OpenModal();
}

void ModalAllyMinionActivatedManager::OpenModal() {
    const auto& unit = data::RowAt(data::GlobalState::unitAllyMinionsDatas, allyMinionID, "UnitAllyMinion");
    txtUnitName->SetText(text::Unit(unit.NameID));
    text::SetUnitPicture(imgUnit.Get(), unit.ImgName);
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::UnitActivate);
}

void ModalAllyMinionActivatedManager::OnClose() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace upgrades
