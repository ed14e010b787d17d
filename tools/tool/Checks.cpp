#include "tool/Checks.h"

#include "data/GlobalDataImporter.h"
#include "data/TableRules.h"
#include "data/TextKeys.h"
#include "engine/assets/Assets.h"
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
        {"text keys",
         [] {
             if (auto fault = data::ImportTables()) return std::vector<std::string>{*fault};
             std::vector<std::string> faults;
             for (const char* folder : {"Scenes", "Templates"})
                 for (auto& file : engine::Assets::List(folder, ".xml"))
                     if (auto xml = engine::Assets::ReadText(file)) {
                         auto found = data::CheckTextKeys(file, *xml);
                         faults.insert(faults.end(), found.begin(), found.end());
                     }
             return faults;
         }},
    };
}

} // namespace tool
