#pragma once
/// DialogStack: sits on a dialog's shade. Of the dialogs shown on one canvas, only the uppermost
/// is seen: one opened over another sends the lower one aside, shade, ribbon and
/// close button included, until it closes again. The lower dialog stays open (its state and its
/// callbacks are kept); the player sees one dim and one dialog at a time. With `dialog` false it
/// sits on something of the screen that must not show through a dialog's dim (the screen's own
/// close button beside the dialog's): that steps aside the same way, and covers nothing itself.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class DialogStack : public Component {
public:
    static void Describe(Type<DialogStack>& type) { type.Field("dialog", &DialogStack::dialog); }

    bool dialog = true;

    void LateUpdate() override;
    void OnDisable() override;

    /// Whether another shown dialog is drawn over this one: later in the tree on its canvas,
    /// and not inside it.
    static bool CoveredByLater(const Object& dialog);
    /// Whether the object is shown and is, or holds, a shown dialog.
    static bool HoldsShownDialog(const Object& o);
    bool Covered() const { return covered_; }

private:
    void SetCovered(bool covered);
    bool covered_ = false;
    Vec2 home_{0, 0};
};

} // namespace engine::ui
