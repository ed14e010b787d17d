/*
 * Turns each button's template name and lane height into one spawned enemy at x 6, with a running
 * count as its draw order.
 */
#include "prototype/GenEnemy.h"

#include "prototype/ProtoKit.h"

namespace prototype {

void GenEnemy::Describe(engine::Type<GenEnemy>& type) {
    type.Field("enemy00", &GenEnemy::enemy00);
    type.Field("enemy01", &GenEnemy::enemy01);
    type.Field("enemy02", &GenEnemy::enemy02);
    type.Field("enemy03", &GenEnemy::enemy03);
    type.Field("Count", &GenEnemy::Count);
    type.Operation("SpawnEnemy00", &GenEnemy::SpawnEnemy00);
    type.Operation("SpawnEnemy01", &GenEnemy::SpawnEnemy01);
    type.Operation("SpawnEnemy02", &GenEnemy::SpawnEnemy02);
    type.Operation("SpawnEnemy03", &GenEnemy::SpawnEnemy03);
}

void GenEnemy::Spawn(const std::string& templateName, float y) {
    ++Count;
    // The namespace is spelled out because the member Spawn hides the free function of the same
    // name.
    prototype::Spawn(templateName, {6, y, 0}, Count);
}

} // namespace prototype
