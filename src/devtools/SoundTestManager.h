#pragma once
/// SoundTestManager: the sound test scene's component. It plays a test effect again and again at
/// random moments through the sound service, so that the effect volume slider can be heard
/// acting, and it times component lookups on request.

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace devtools {

class SoundTestManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sfxSound;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> text;
    int count = 100000;

    static void Describe(engine::Type<SoundTestManager>& type);
    void Start() override;
    void SetSoundVolume(float value);
    void Component();

private:
    engine::Routine CoSoundLoop();
    int found_ = 0;
};

} // namespace devtools
