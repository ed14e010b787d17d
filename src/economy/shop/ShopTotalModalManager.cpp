/*
 * Opens the shop's dialogs and prepares their backgrounds. Offer dialogs already exist in the
 * scene and receive a row id before they are activated; the ruby payment is instantiated on first
 * use and kept in `commModalObjDic` for later openings. As an offer dialog is enabled it calls
 * back into ShowOffer, which decides whether it may stay open.
 */
#include "economy/shop/ShopTotalModalManager.h"

#include "engine/ui/Image.h"

#include "economy/shop/ShopADCoinModal.h"
#include "economy/shop/ShopRubyItemListModal.h"
#include "economy/shop/ShopRubySigleItemModal.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "shell/audio/AudioManager.h"

namespace economy::shop {

void ShopTotalModalManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ShopTotalModalManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ShopTotalModalManager::OpenModal(ShopModalType type, int id) {
    engine::Object* dialog = nullptr;
    switch (type) {
    case ShopModalType::RubySingle:
        // The id is written before activation because the dialog reads it in OnEnable. `dialog` is
        // set only when the object carries the expected component.
        if (rubySingle)
            if (auto* m = rubySingle->Get<ShopRubySigleItemModal>()) m->id = id, dialog = rubySingle.Get();
        break;
    case ShopModalType::RubyMulti:
        if (rubyMulti)
            if (auto* m = rubyMulti->Get<ShopRubyItemListModal>()) m->id = id, dialog = rubyMulti.Get();
        break;
    case ShopModalType::ADCoin:
        if (adCoin)
            if (auto* m = adCoin->Get<ShopADCoinModal>()) m->id = id, dialog = adCoin.Get();
        break;
    }
    // Leaving here keeps the opening sound from playing when there is nothing to show.
    if (!dialog) return;
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
    // A second opening refills the dialog, so it is shown afresh.
    if (dialog->ActiveSelf()) dialog->SetActive(false);
    dialog->SetActive(true);
}

void ShopTotalModalManager::OpenCommModal(CommModalType type) {
    // A reference into the map, so the object made below is remembered. If making it fails the
    // entry stays empty and the next call tries again.
    auto& made = commModalObjDic[type];
    if (!made) {
        if (type != CommModalType::RubyBuy) return;
        engine::Object* templ = engine::SceneLoader::Template(rubyBuyTemplate);
        if (!templ || !commonModals) return;
        made = &engine::World::Get().Instantiate(*templ, commonModals.Get());
    }
    // Switching a reused dialog off first makes the activation below a fresh one, as for offer
    // dialogs.
    if (made->ActiveSelf()) made->SetActive(false);
    made->SetActive(true);
    made->SetAsLastSibling();
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

bool ShopTotalModalManager::ShowOffer(engine::Object& dialog, int offerId) {
    // -1 is the id a dialog holds until OpenModal gives it one, so the caller must not look up a
    // row after false.
    if (offerId == -1) {
        dialog.SetActive(false);
        return false;
    }
    if (instance) instance->SetBgSize(dialog);
    // Turned on at each opening, since CloseBg may have left the shade off the last time.
    ShowBackground(dialog, true);
    return true;
}

void ShopTotalModalManager::ShowBackground(engine::Object& dialog, bool shown) {
    // Only the image on the dialog's own object is switched; the object stays active.
    if (auto* image = dialog.Get<engine::ui::Image>()) image->SetEnabled(shown);
}

void ShopTotalModalManager::SetBgSize(engine::Object& rect) {
    // Without a safe area the dialog keeps the size it has.
    if (!safeArea) return;
    rect.transform.SetSizeDelta(safeArea->transform.SizeInCanvas());
}

} // namespace economy::shop
