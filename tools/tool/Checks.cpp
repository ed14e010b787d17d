#include "tool/Checks.h"

#include "data/GlobalDataImporter.h"
#include "data/TableRules.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace tool {

std::vector<Check> Checks() {
    return {
        {"scenes and templates", [] { return engine::SceneLoader::CheckAll(); }},
        {"animations", [] { return engine::CheckAnimationFiles(); }},
        {"design tables", [] { return data::CheckTables(); }},
        {"table rules",
         [] {
             // The rules read the tables as the game holds them.
             if (auto fault = data::ImportTables()) return std::vector<std::string>{*fault};
             return data::CheckTableRules();
         }},
    };
}

} // namespace tool
