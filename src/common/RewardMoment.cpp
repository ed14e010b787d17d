/*
 * Sets the prize's picture, activates the object and plays its reveal clip; OnRevealEnd
 * deactivates the object again.
 */
#include "common/RewardMoment.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace common {

void RewardMoment::Show(std::string_view prizeSprite) {
    // The picture is optional: without an "icon" child or an Image on it, the reveal still plays.
    if (engine::Object* icon = object().Find("icon"))
        if (auto* image = icon->Get<engine::ui::Image>()) image->SetSprite(std::string(prizeSprite));
    object().SetActive(true);
    if (auto* anim = object().Get<engine::Animator>()) anim->Play("reveal");
}

void RewardMoment::OnRevealEnd() {
    object().SetActive(false);
}

} // namespace common
