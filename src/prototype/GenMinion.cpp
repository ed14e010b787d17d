/*
 * Exposes one template field and one operation for each unit in the KV_PROTO_MINIONS list, and
 * spawns the chosen unit at x -6 at its kind's height.
 */
#include "prototype/GenMinion.h"

#include "prototype/ProtoKit.h"

namespace prototype {

void GenMinion::Describe(engine::Type<GenMinion>& type) {
// For 00 and A this registers the field "minion00A" and the operation "GenMinion00A".
#define KV_PROTO_DESCRIBE(k, v)                                                                              \
    type.Field("minion" #k #v, &GenMinion::minion##k##v);                                                    \
    type.Operation("GenMinion" #k #v, &GenMinion::GenMinion##k##v);
    KV_PROTO_MINIONS(KV_PROTO_DESCRIBE)
#undef KV_PROTO_DESCRIBE
    type.Field("activeUnitShieldCount", &GenMinion::activeUnitShieldCount);
}

// The kind arrives as 1##k - 100, so 08 becomes 108 - 100 = 8 and is not read as a bad octal
// number.
float GenMinion::KindHeight(int kind) {
    static constexpr std::array<float, 10> heights{-0.93f, -0.79f, -1.0f,  -0.65f, -0.44f,
                                                   -0.51f, -0.86f, -0.37f, -0.72f, -0.3f};
    return kind >= 0 && kind < 10 ? heights[static_cast<size_t>(kind)] : 0.0f;
}

void GenMinion::Spawn(const std::string& templateName, int kind) {
    ++activeUnitShieldCount;
    prototype::Spawn(templateName, {-6, KindHeight(kind), 0}, activeUnitShieldCount);
}

} // namespace prototype
