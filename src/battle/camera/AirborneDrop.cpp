/*
 * Stages the drop by switching objects on and off: the rig's other children vanish while the clip
 * runs and return at touchdown.
 */
#include "battle/camera/AirborneDrop.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace battle {

void AirborneDrop::ShowFigure(bool on) {
    engine::Object* rig = object().Parent();
    if (!rig) return;
    // The show is a child of the same rig, so it must skip itself.
    for (int i = 0; i < rig->ChildCount(); ++i)
        if (engine::Object& part = rig->Child(i); &part != &object()) part.SetActive(on);
}

void AirborneDrop::Play() {
    object().SetActive(true);
    ShowFigure(false);
    if (auto* anim = object().Get<engine::Animator>()) anim->Play("drop");
}

void AirborneDrop::OnLanded() {
    ShowFigure(true);
}

void AirborneDrop::OnDropEnd() {
    object().SetActive(false);
}

} // namespace battle
