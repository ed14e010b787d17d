#include "common/Register.h"

#include "common/CalcUtil.h"
#include "common/LocalizationUtil.h"
#include "common/VexilUtil.h"
#include "engine/scene/Type.h"

namespace common {

void RegisterCommonComponents() {
    engine::Register<VexilUtil>("VexilUtil");
}

} // namespace common
