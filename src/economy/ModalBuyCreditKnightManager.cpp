/*
 * Sells the knights' help for the price shown on the dialog. OnOpenModal stores the caller's
 * label, stage and action in statics and opens the dialog; OnCallRubyBuy checks the balance and
 * passes on to the shared confirmation, whose answer comes back through SetCanRubyBuy. That takes
 * the rubies, runs the action, closes the dialog and starts the fight.
 */
#include "economy/ModalBuyCreditKnightManager.h"

#include "campaign/map/ChapterManager.h"
#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "engine/scene/StaticInstance.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"
#include "upgrades/UpgradeText.h"

#include <charconv>

namespace economy {

using data::GlobalState;
namespace text = upgrades::text;

void ModalBuyCreditKnightManager::OnOpenModal(engine::ui::Text* rubyLabel, int idx,
                                              std::function<void()> action) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::BuyCreditKnight, isAlreadyAdded);
    txtRubyCnt = rubyLabel;
    stageIdx = idx;
    if (action) actionAfterBuy = std::move(action);
    // A reused dialog does not run Start again, so its ruby count is refreshed and its root shown
    // here; a new one does both in Start.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalBuyCreditKnightManager>()) {
            m->Refresh();
            text::DialogRoot(m->object()).SetActive(true);
        }
}

void ModalBuyCreditKnightManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalBuyCreditKnightManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ModalBuyCreditKnightManager::Start() {
    txtTitle->SetText(text::Gui(localIdGUITitle));
    txtMessage->SetText(text::Desc(localIdDescMessage));
    txtBtnCancel->SetText(text::Gui(localIdGUIBtnCancel));
    txtBtnBuy->SetText(text::Gui(localIdGUIBtnBuy));
    // This label also holds the price: Price parses it, so it must stay a plain number and be set
    // before a purchase.
    txtRubyToBuyKnightQty->SetText("1");
    Refresh();
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalBuyCreditKnightManager::Refresh() {
    txtHaveRubyQty->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
}

int ModalBuyCreditKnightManager::Price() const {
    const std::string& shown = txtRubyToBuyKnightQty->text;
    // Stays 0 if the label does not begin with a number; the text 1 gives 1.
    int price = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), price);
    return price;
}

void ModalBuyCreditKnightManager::OnCallRubyBuy() {
    if (GlobalState::userStatus->RubyCnt() < Price()) {
        text::ShortMessage(common::Message::NotEnoughRubies);
        return;
    }
    ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::BuyCreditKnight);
}

void ModalBuyCreditKnightManager::SetCanRubyBuy(bool value) {
    if (!value) return;
    auto& status = *GlobalState::userStatus;
    // The balance was compared in OnCallRubyBuy; 1 ruby against a price of 1 passes there and
    // leaves 0 here.
    status.SetRubyCnt(status.RubyCnt() - Price());
    // The label belongs to the caller's screen and may be gone by now, hence the test.
    if (auto* label = txtRubyCnt.Get()) label->SetText(std::to_string(status.RubyCnt()));
    if (actionAfterBuy) actionAfterBuy();
    OnCloseModal();
    if (auto* map = campaign::ChapterManager::instance.Get())
        map->OnCallBattleSwordFightingModal(stageIdx, true);
}

void ModalBuyCreditKnightManager::OnCloseModal() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::Ruby);
}

void ModalBuyCreditKnightManager::OnGoToShop() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::Shop), true);
}

} // namespace economy
