#include "devtools/Register.h"

#include "devtools/DevDataCheatManager.h"
#include "engine/scene/Type.h"

namespace devtools {

void RegisterDevtoolsComponents() {
    engine::Register<DevDataCheatManager>("DevDataCheatManager");
}

std::vector<std::string> DevtoolsScenes() {
    return {"DevPanel"};
}

} // namespace devtools
