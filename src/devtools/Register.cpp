/*
 * Registers the developer tools' component types with the engine under fixed names and supplies
 * the names of their scenes.
 */
#include "devtools/Register.h"

#include "devtools/DebugModeForCU.h"
#include "devtools/DevDataCheatManager.h"
#include "devtools/GetComponentTest.h"
#include "devtools/SoundTestManager.h"
#include "devtools/bench/BattleSandBoxManager.h"
#include "devtools/bench/SandBoxPanel.h"
#include "engine/scene/Type.h"

namespace devtools {

void RegisterDevtoolsComponents() {
    engine::Register<DevDataCheatManager>("DevDataCheatManager");
    engine::Register<DebugModeForCU>("DebugModeForCU");
    engine::Register<GetComponentTest>("GetComponentTest");
    engine::Register<SoundTestManager>("SoundTestManager");
    engine::Register<BattleSandBoxManager>("BattleSandBoxManager");
    engine::Register<SandBoxPanel>("SandBoxPanel");
}

// The list is built anew on each call, so a caller may reorder or extend its copy without
// affecting later calls.
std::vector<std::string> DevtoolsScenes() {
    return {"DevPanel", "Bench", "DebugStart", "ComponentTest", "SoundTest"};
}

} // namespace devtools
