#pragma once
/// BulletDefault: a shot of an ally or of the hero. It flies straight, falls in an arc, rises and
/// glides, or scatters; it ends on the first enemy it touches (a hero's shot passes through
/// ground enemies), when it leaves the lane's height or when its time is up, leaving a spark.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace prototype {

class BulletDefault : public engine::Component {
public:
    float BulletDamage = 10, BulletSpeedX = 6, BulletSpeedY = 0, knockBack = 0.05f, destroyTime = 3;
    std::string BulletSpark = "protoSpark";
    engine::Ref<engine::Object> cloneBulletSpark;
    int traceSet = 0; // 0 straight, 1 falling arc, 2 rise then glide, 3 scatter
    int typeSet = 0;  // 0 a bullet, 1 a bomb
    bool heroSet = false;

    static void Describe(engine::Type<BulletDefault>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void EndBullet();

private:
    bool ended_ = false;
};

} // namespace prototype
