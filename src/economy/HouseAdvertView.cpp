/*
 * Polls the advert service each frame and mirrors its state onto the poster screen, keeping only
 * the bob's timer itself.
 */
#include "economy/HouseAdvertView.h"

#include "engine/core/Time.h"
#include "platform/AdService.h"

#include <cmath>

namespace economy {

void HouseAdvertView::Update() {
    auto& ads = platform::AdService::Get();
    bool showing = ads.IsShowing();
    if (screen && screen->ActiveSelf() != showing) screen->SetActive(showing);
    if (!showing) {
        shownFor_ = 0;
        return;
    }
    shownFor_ += engine::Time::UnscaledDeltaTime();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once no time is left.
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(ads.SecondsLeft()))));
    if (poster) {
        float bob = 1.0f + 0.03f * std::sin(shownFor_ * 4.0f);
        poster->transform.SetLocalScale({bob, bob});
    }
}

void HouseAdvertView::OnClose() {
    platform::AdService::Get().CloseShowing();
}

} // namespace economy
