#include "devtools/Register.h"

#include "devtools/DebugModeForCU.h"
#include "devtools/DevDataCheatManager.h"
#include "devtools/GetComponentTest.h"
#include "devtools/SoundTestManager.h"
#include "engine/scene/Type.h"

namespace devtools {

void RegisterDevtoolsComponents() {
    engine::Register<DevDataCheatManager>("DevDataCheatManager");
    engine::Register<DebugModeForCU>("DebugModeForCU");
    engine::Register<GetComponentTest>("GetComponentTest");
    engine::Register<SoundTestManager>("SoundTestManager");
}

std::vector<std::string> DevtoolsScenes() {
    return {"DevPanel", "DebugStart", "ComponentTest", "SoundTest"};
}

} // namespace devtools
