/*
 * Shows the sprite of the current pose and moves it by one unscaled clock, restarted on enable.
 */
#include "tutorial/TutorialGuide.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace tutorial {

void TutorialGuide::Describe(engine::Type<TutorialGuide>& type) {
    type.Field("pose", &TutorialGuide::pose);
}

void TutorialGuide::OnEnable() {
    time_ = 0;
    if (auto* image = object().Get<engine::ui::Image>()) image->SetSprite("tutorial/guide_" + pose);
}

void TutorialGuide::Update() {
    time_ += engine::Time::UnscaledDeltaTime();
    // A slow breath, and a quick bounce on cheering.
    float breath = 1 + 0.015f * std::sin(time_ * 2.4f);
    // The absolute value keeps the hop upward, from 0 to 0.04 on top of a breath between 0.985 and
    // 1.015.
    float hop = pose == "cheer" ? 0.04f * std::fabs(std::sin(time_ * 5)) : 0;
    object().transform.SetLocalScale({1, breath + hop});
    if (auto* lids = object().Find("lids")) {
        float cycle = std::fmod(time_, 3.4f);
        // The lids show for 0.12 of every 3.4 seconds.
        lids->SetActive(cycle > 3.2f && cycle < 3.32f);
    }
}

} // namespace tutorial
