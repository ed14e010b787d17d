/*
 * The three end-of-clip operations let BarManager reset first and call OnHide second, because
 * OnHide leaves this object active when it is the figure that BarManager now marks as shown.
 */
#include "inventory/supplies/FreemanManager.h"

#include "engine/scene/Object.h"
#include "inventory/supplies/BarManager.h"

namespace inventory {

void FreemanManager::EndInfiniteBarOpenAction() {
    if (BarManager::instance) BarManager::instance->ResetAfterUseInfinityBar();
    OnHide();
}

void FreemanManager::EndStandbyTReadyAction() {
    if (BarManager::instance) BarManager::instance->ResetStandby(true);
    OnHide();
}

void FreemanManager::EndStandbyFReadyAction() {
    if (BarManager::instance) BarManager::instance->ResetStandby(false);
    OnHide();
}

void FreemanManager::OnHide() {
    // The opener has shown the next figure by now; hiding this one must not hide that.
    if (BarManager::instance && BarManager::instance->freemanClips.size() > 0) {
        auto& clips = BarManager::instance->freemanClips;
        // A negative activeFigure would become a huge size_t here and fail the bound below, so
        // this object is then hidden.
        auto shown = static_cast<size_t>(BarManager::instance->activeFigure);
        if (shown < clips.size() && clips[shown].Get() == &object()) return;
    }
    object().SetActive(false);
}

} // namespace inventory
