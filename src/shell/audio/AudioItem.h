#pragma once
/// AudioItem: an object with a sound of its own (a button's click, an effect, a pooled effect
/// channel) that follows the player's effect volume and mute. It joins the sound service the
/// first time it is shown; a hidden one is silent.

#include "data/Enums.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class AudioItem : public engine::Component {
public:
    static void Describe(engine::Type<AudioItem>& type) {
        type.Field("isClick", &AudioItem::isClick);
        type.Field("isObjPool", &AudioItem::isObjPool);
        type.Field("sfxType", &AudioItem::sfxType);
        type.Operation("AudioPlay", &AudioItem::AudioPlay);
    }

    bool isFrist = true;
    bool isClick = false;
    bool isObjPool = false;
    data::SFXKeyEnumData sfxType = data::SFXKeyEnumData::OK;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Plays `sfxType` through the service's pool, or this object's own source.
    void AudioPlay();

private:
    engine::AudioSource* Source() const;
};

} // namespace shell
