/*
 * Runs the object's scale through an easing curve in a routine started on enable, and sets it to 1
 * at the end or on disable.
 */
#include "engine/ui/PopIn.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace engine::ui {

void PopIn::OnEnable() {
    StartRoutine(CoPop());
}

void PopIn::OnDisable() {
    transform().SetLocalScale({1, 1});
}

Routine PopIn::CoPop() {
    float t = 0;
    while (t < duration) {
        float k = duration > 0 ? t / duration : 1;
        // An overshooting ease: 0.8 to about 1.06 and back to 1.
        float back = 1.70158f, u = k - 1;
        // On the first pass u is -1, so s = 0.8 + 0.2 * (1 - 2.70158 + 1.70158) = 0.8.
        float s = 0.8f + 0.2f * (1 + (back + 1) * u * u * u + back * u * u);
        transform().SetLocalScale({s, s});
        co_await NextFrame();
        t += Time::UnscaledDeltaTime();
    }
    transform().SetLocalScale({1, 1});
}

} // namespace engine::ui
