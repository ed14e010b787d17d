#pragma once
/// SplashObjectManager: an area of damage that lives a few frames. Whoever a hit lands on makes
/// one at itself; receivers read its values on contact and apply their own splash rate.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace units {

class SplashObjectManager : public engine::Component {
public:
    static void Describe(engine::Type<SplashObjectManager>& type) {
        type.Field("hideLimitFrame", &SplashObjectManager::hideLimitFrame);
        type.Field("damage", &SplashObjectManager::damage);
        type.Field("isFromAlly", &SplashObjectManager::isFromAlly);
        type.Field("isFromCommander", &SplashObjectManager::isFromCommander);
        type.Field("canHideControlInside", &SplashObjectManager::canHideControlInside);
        type.Field("isToAir", &SplashObjectManager::isToAir);
        type.Field("extraSkillType", &SplashObjectManager::extraSkillType);
        type.Operation("ControlHideObj", &SplashObjectManager::ControlHideObj);
        type.Operation("Hide", &SplashObjectManager::Hide);
    }

    int hideLimitFrame = 3;
    int currentFrameCnt = 0;
    float damage = 0;
    bool isFromAlly = false;
    bool isFromCommander = false;
    bool canHideControlInside = false;
    bool isToAir = false;
    data::ExtraSkillTypeEnumData extraSkillType = data::ExtraSkillTypeEnumData::None;

    void OnEnable() override { currentFrameCnt = 0; }
    void Update() override { ControlHideObj(); }
    void OnDisable() override { canHideControlInside = false; }

    /// One frame of the self-hiding count; also a clip event hook.
    void ControlHideObj();
    void Hide();
};

} // namespace units
