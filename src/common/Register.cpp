#include "common/Register.h"

#include "common/CalcUtil.h"
#include "common/LocalizationManager.h"
#include "common/LocalizationUtil.h"
#include "common/TextKeyLookup.h"
#include "common/VexilUtil.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace common {

void RegisterCommonComponents() {
    engine::Register<VexilUtil>("VexilUtil");
    engine::Register<LocalizationUtil>("LocalizationUtil");
    engine::Register<LocalizationManager>("LocalizationManager");
    engine::ui::SetTextLookup(TextKeyLookup);
}

} // namespace common
