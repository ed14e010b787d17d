#include "engine/ui/DialogStack.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// Far enough off any canvas that nothing of the dialog is drawn or reached by a touch.
constexpr float kAside = 100000;
} // namespace

bool DialogStack::HoldsShownDialog(const Object& o) {
    if (!o.ActiveSelf()) return false;
    if (auto* d = o.Get<DialogStack>(); d && d->enabled() && d->dialog) return true;
    for (auto& child : o.Children())
        if (HoldsShownDialog(*child)) return true;
    return false;
}

bool DialogStack::CoveredByLater(const Object& dialog) {
    // Drawn later on the same canvas means after it in the tree: a later sibling of the dialog
    // or of one of its holders, up to the canvas.
    for (const Object* at = &dialog; at->Parent() && !at->Get<Canvas>(); at = at->Parent()) {
        bool after = false;
        for (auto& sibling : at->Parent()->Children()) {
            if (sibling.get() == at) {
                after = true;
                continue;
            }
            if (after && HoldsShownDialog(*sibling)) return true;
        }
    }
    return false;
}

void DialogStack::LateUpdate() {
    bool covered = CoveredByLater(object());
    if (covered != covered_) SetCovered(covered);
}

void DialogStack::OnDisable() {
    if (covered_) SetCovered(false);
}

void DialogStack::SetCovered(bool covered) {
    auto& t = transform();
    if (covered) home_ = t.anchoredPosition;
    t.anchoredPosition = covered ? Vec2{home_.x + kAside, home_.y} : home_;
    t.MarkDirty();
    covered_ = covered;
}

} // namespace engine::ui
