#include "engine/ui/DialogStack.h"

#include "engine/scene/Object.h"

namespace engine::ui {

namespace {
// Far enough off any canvas that nothing of the dialog is drawn or reached by a touch.
constexpr float kAside = 100000;
} // namespace

bool DialogStack::CoveredBySibling(const Object& dialog) {
    auto* parent = dialog.Parent();
    if (!parent) return false;
    bool after = false;
    for (auto& sibling : parent->Children()) {
        if (sibling.get() == &dialog) {
            after = true;
            continue;
        }
        if (!after || !sibling->ActiveSelf()) continue;
        if (auto* other = sibling->Get<DialogStack>(); other && other->enabled()) return true;
    }
    return false;
}

void DialogStack::LateUpdate() {
    bool covered = CoveredBySibling(object());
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
