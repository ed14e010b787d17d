#pragma once
/// FillBar: a progress bar of the daily-missions dialog with three fills (in progress, ready to
/// claim, claimed), of which only the one for its state shows and follows the value.

#include "economy/daily/DailyRules.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace economy::daily {

struct FillBar {
    engine::Ref<engine::ui::Slider> bar;
    engine::Ref<engine::ui::Image> progress, ready, completed;

    void Show(Fill fill, float max, float value) const {
        const engine::Ref<engine::ui::Image>* fills[] = {&progress, &ready, &completed};
        const auto& chosen = fill == Fill::Progress ? progress : fill == Fill::Ready ? ready : completed;
        for (const auto* f : fills)
            if (*f && (*f)->object().ActiveSelf() != (f == &chosen)) (*f)->object().SetActive(f == &chosen);
        if (!bar) return;
        bar->interactable = false;
        bar->fill = chosen;
        bar->min = 0;
        bar->max = max;
        bar->SetValue(value, false);
    }
};

} // namespace economy::daily
