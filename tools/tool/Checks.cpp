#include "tool/Checks.h"

#include "engine/scene/SceneLoader.h"

namespace tool {

std::vector<Check> Checks() {
    return {
        {"scenes and templates", [] { return engine::SceneLoader::CheckAll(); }},
    };
}

} // namespace tool
