#pragma once
/// The opener figure's states. Each state has a figure of its own whose clip carries the member's
/// name, so a clip's name reads back as its state.

#include "data/EnumInfo.h"

namespace data {

// clang-format off
#define KV_ENUM_FreemanAnimState(X) \
    X(standNone_Ani, 0, "") \
    X(openStep1_Ani, 1, "") \
    X(openStep2_Ani, 2, "") \
    X(openStep3_Ani, 3, "") \
    X(openStep4_Ani, 4, "") \
    X(openStep5_Ani, 5, "") \
    X(openStep6_Ani, 6, "") \
    X(openStep7_Ani, 7, "") \
    X(standbyF_Ani, 8, "") \
    X(standbyFReady_Ani, 9, "") \
    X(standbyT_Ani, 10, "") \
    X(standbyTReady_Ani, 11, "")
// clang-format on
KV_ENUM(FreemanAnimState, KV_ENUM_FreemanAnimState)

} // namespace data

namespace inventory {
using data::FreemanAnimState;
} // namespace inventory
