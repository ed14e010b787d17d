#include "tool/Checks.h"

#include "data/GlobalDataImporter.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace tool {

std::vector<Check> Checks() {
    return {
        {"scenes and templates", [] { return engine::SceneLoader::CheckAll(); }},
        {"clips", [] { return engine::CheckAnimationFiles(); }},
        {"design tables", [] { return data::CheckTables(); }},
    };
}

} // namespace tool
