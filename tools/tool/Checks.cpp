#include "tool/Checks.h"

#include "data/GlobalDataImporter.h"
#include "data/TableRules.h"
#include "data/TextKeys.h"
#include "engine/assets/Assets.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "tool/ReachCheck.h"

namespace tool {

std::vector<Check> Checks(const std::filesystem::path& sourceRoot) {
    return {
        // Root paths of a screen's layout may name the first scene's run-long services.
        {"scenes and templates", [] { return engine::SceneLoader::CheckAll("Loading"); }},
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
        {"tutorial paths", [] { return CheckTutorialPaths("TutorialOverlay"); }},
        {"hooks", [sourceRoot] { return CheckHooks(sourceRoot); }},
        // Last: it counts the calls that the checks above found in layouts and clips.
        {"uncalled operations", [sourceRoot] { return CheckUnreachedOperations(sourceRoot); }},
    };
}

} // namespace tool
