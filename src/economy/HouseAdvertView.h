#pragma once
/// HouseAdvertView: the full-screen army poster that plays while the advert service shows its
/// house advert: the poster bobs and its banner pulses, a countdown counts the seconds left in
/// real time and a close button ends it (early, it pays nothing).

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace economy {

class HouseAdvertView : public engine::Component {
public:
    static void Describe(engine::Type<HouseAdvertView>& type) {
        type.Field("screen", &HouseAdvertView::screen);
        type.Field("poster", &HouseAdvertView::poster);
        type.Field("countdown", &HouseAdvertView::countdown);
        type.Operation("OnClose", &HouseAdvertView::OnClose);
    }

    void Update() override;
    void OnClose();

    engine::Ref<engine::Object> screen;
    engine::Ref<engine::Object> poster;
    engine::Ref<engine::ui::Text> countdown;

private:
    float shownFor_ = 0;
};

} // namespace economy
