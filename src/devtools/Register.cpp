#include "devtools/Register.h"

#include "devtools/DevDataCheatManager.h"
#include "devtools/bench/BattleSandBoxManager.h"
#include "devtools/bench/SandBoxPanel.h"
#include "engine/scene/Type.h"

namespace devtools {

void RegisterDevtoolsComponents() {
    engine::Register<DevDataCheatManager>("DevDataCheatManager");
    engine::Register<BattleSandBoxManager>("BattleSandBoxManager");
    engine::Register<SandBoxPanel>("SandBoxPanel");
}

std::vector<std::string> DevtoolsScenes() {
    return {"DevPanel", "Bench"};
}

} // namespace devtools
