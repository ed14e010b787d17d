#pragma once
/// DialogStack: sits on a dialog's shade. Of the dialogs shown side by side in one group, only
/// the uppermost is seen: one opened over another sends the lower one aside, shade, ribbon and
/// close button included, until it closes again. The lower dialog stays open (its state and its
/// callbacks are kept); the player sees one dim and one dialog at a time.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class DialogStack : public Component {
public:
    static void Describe(Type<DialogStack>&) {}

    void LateUpdate() override;
    void OnDisable() override;

    /// Whether a later sibling of the object, shown and itself a dialog, is drawn over it.
    static bool CoveredBySibling(const Object& dialog);
    bool Covered() const { return covered_; }

private:
    void SetCovered(bool covered);
    bool covered_ = false;
    Vec2 home_{0, 0};
};

} // namespace engine::ui
