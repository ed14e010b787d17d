#pragma once
/// GenEnemy: the prototype's enemy generator. Its four buttons make one enemy each on the right of
/// the lane, drawn above the enemies made before it.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace prototype {

class GenEnemy : public engine::Component {
public:
    std::string enemy00 = "enemy00", enemy01 = "enemy01", enemy02 = "enemy02", enemy03 = "enemy03";
    int Count = 0;

    static void Describe(engine::Type<GenEnemy>& type);
    void SpawnEnemy00() { Spawn(enemy00, -0.72f); }
    void SpawnEnemy01() { Spawn(enemy01, -0.6f); }
    void SpawnEnemy02() { Spawn(enemy02, -0.76f); }
    void SpawnEnemy03() { Spawn(enemy03, -0.68f); }

private:
    void Spawn(const std::string& templateName, float y);
};

} // namespace prototype
