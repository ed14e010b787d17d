/*
 * Fills and shows one dialog that has two bodies, one for gold received and one for items put
 * away. A caller fetches it through SetInitModal and opens a body itself; if that has not happened
 * when Start runs, Start chooses the body from organizeType. The opened flag keeps Start from
 * replacing what a caller has already shown.
 */
#include "inventory/supplies/ModalItemOrganizeManager.h"

#include "inventory/ItemText.h"
#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>

namespace inventory {

namespace {
std::string Gui(int id) {
    return text::Gui(id);
}
std::string Guide(int id) {
    return text::Guide(id);
}
// A comma goes in where the number of digits left is a multiple of three: 1234567 gets one before
// index 1 (6 left) and index 4 (3 left), giving 1,234,567. The test i > 0 keeps 123456 from
// starting with a comma.
std::string Thousands(long long v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}
} // namespace

ModalItemOrganizeManager* ModalItemOrganizeManager::SetInitModal() {
    if (!shell::ModalManager::instance) return nullptr;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::ItemOrganize, isAlreadyAdded);
    auto* m = dialog ? dialog->Get<ModalItemOrganizeManager>() : nullptr;
    if (m) m->thisModal = dialog;
    return m;
}

void ModalItemOrganizeManager::Start() {
    // Set even when a caller came first, since the open methods do not touch this label.
    if (txtOKBtn) txtOKBtn->SetText(Gui(okBtnTxtId));
    if (opened) return;
    if (organizeType == OrganizeType::Organized)
        OpenOrganizedModal(msgID);
    else
        OpenGoldExchangedModal(goldQty, -1);
}

void ModalItemOrganizeManager::OpenGoldExchangedModal(int qty, int msg) {
    opened = true;
    if (txtTitle) txtTitle->SetText(Gui(titleTxtId));
    if (baseGoldExchanged) baseGoldExchanged->SetActive(true);
    if (baseItemOrganized) baseItemOrganized->SetActive(false);
    if (txtGoldExchangedQty) txtGoldExchangedQty->SetText(Thousands(qty));
    if (txtGoldExchangedContent)
        txtGoldExchangedContent->SetText(Guide(msg == -1 ? goldExchangedTxtId : msg));
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemOrganizeManager::OpenOrganizedModal(int msg) {
    opened = true;
    if (txtTitle) txtTitle->SetText(Gui(titleTxtId));
    if (baseItemOrganized) baseItemOrganized->SetActive(true);
    if (baseGoldExchanged) baseGoldExchanged->SetActive(false);
    if (txtOrganizeContent) txtOrganizeContent->SetText(Guide(msg == -1 ? organizedTxtId : msg));
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemOrganizeManager::OnCloseModal() {
    // Tested first, because calling an empty std::function throws.
    if (actionClose) actionClose();
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
