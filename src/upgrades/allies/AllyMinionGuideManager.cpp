/*
 * Switches the guide between its base page and three weapon pages, with activeInforGOIdx
 * remembering which weapon page is up. The base page is index -1, for which Page returns null.
 */
#include "upgrades/allies/AllyMinionGuideManager.h"

#include "data/EnumInfo.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"

namespace upgrades {

engine::Object* AllyMinionGuideManager::Page(int idx) const {
    switch (idx) {
    case 0:
        return inforBullet.Get();
    case 1:
        return inforBomb.Get();
    case 2:
        return inforAAir.Get();
    default:
        return nullptr;
    }
}

void AllyMinionGuideManager::OnViewProjInfo(int idx) {
    engine::Object* page = Page(idx);
    // An unknown index leaves the current page, the stored index and the sound untouched.
    if (!page) return;
    if (inforBase) inforBase->SetActive(false);
    // The old page is hidden before the new one is shown, so choosing the same page again leaves
    // it visible.
    if (engine::Object* before = Page(activeInforGOIdx)) before->SetActive(false);
    page->SetActive(true);
    activeInforGOIdx = idx;
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void AllyMinionGuideManager::OnOpenGuide() {
    // Resets first, so a guide closed on a weapon page reopens on its base page.
    OnBackToBase();
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void AllyMinionGuideManager::OnBackToBase() {
    if (engine::Object* before = Page(activeInforGOIdx)) before->SetActive(false);
    activeInforGOIdx = -1;
    if (inforBase) inforBase->SetActive(true);
}

void AllyMinionGuideManager::OnCloseGuide() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace upgrades
