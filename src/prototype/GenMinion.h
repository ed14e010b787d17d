#pragma once
/// GenMinion: the prototype's ally generator. Each of its thirty buttons makes one unit of kind
/// 00 to 09, variant A, B or C, on the left of the lane, drawn above the units made before it.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <array>
#include <string>

namespace prototype {

// clang-format off
#define KV_PROTO_MINIONS(X) \
    X(00, A) X(00, B) X(00, C) \
    X(01, A) X(01, B) X(01, C) \
    X(02, A) X(02, B) X(02, C) \
    X(03, A) X(03, B) X(03, C) \
    X(04, A) X(04, B) X(04, C) \
    X(05, A) X(05, B) X(05, C) \
    X(06, A) X(06, B) X(06, C) \
    X(07, A) X(07, B) X(07, C) \
    X(08, A) X(08, B) X(08, C) \
    X(09, A) X(09, B) X(09, C)
// clang-format on

class GenMinion : public engine::Component {
public:
#define KV_PROTO_FIELD(k, v) std::string minion##k##v = "minion" #k #v;
    KV_PROTO_MINIONS(KV_PROTO_FIELD)
#undef KV_PROTO_FIELD
    int activeUnitShieldCount = 0;

    static void Describe(engine::Type<GenMinion>& type);

#define KV_PROTO_OP(k, v)                                                                                    \
    void GenMinion##k##v() { Spawn(minion##k##v, 1##k - 100); }
    KV_PROTO_MINIONS(KV_PROTO_OP)
#undef KV_PROTO_OP

    /// The lane height of each kind; the three variants of a kind share it.
    static float KindHeight(int kind);

private:
    void Spawn(const std::string& templateName, int kind);
};

} // namespace prototype
