/*
 * Turns command-line arguments into calls to the editor tools and their results into exit codes.
 * AddEditorCommands ties the options to one shared Options object, the caller's parse fills it,
 * and RunEditorCommand then reads it, so the three must happen in that order. Work that fails or
 * finds problems gives 1, malformed pairs give 2, and -1 leaves the caller free to try its own
 * commands.
 */
#include "tool/EditorCommands.h"

#include "devtools/editor/AutoUnitSetting.h"
#include "devtools/editor/ExcelDataClassGenerator.h"
#include "devtools/editor/FileNameLoad.h"
#include "devtools/editor/GoOverProject.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace tool {

namespace fs = std::filesystem;

namespace {

// The initial values are the defaults that hold when an option is left out. Relative folders are
// taken from the working directory.
struct Options {
    std::string out = "tools/editor/JsonData", name;
    std::vector<std::string> columns, members;
    std::string jsonData = "Assets/JsonData";
    std::string root, kind, path;
    std::string source = "Assets";
    std::string side = "both";
};

// The CLI library keeps references to these fields and writes through them while parsing, after
// AddEditorCommands has returned, so the object has to be static.
Options& O() {
    static Options o;
    return o;
}

// "name:type" pairs in column order, or "value:name" members.
bool Pairs(const std::vector<std::string>& items, std::map<int, std::string>& first,
           std::map<int, std::string>& second, bool keyedByValue) {
    // Splitting at the first colon lets a type hold colons itself. By column, "hp:int" and
    // "name:std::string" give first {0: hp, 1: name} and second {0: int, 1: std::string}. Keyed by
    // value, "3:Rare" gives first {3: Rare} and leaves `second` untouched; a repeated value keeps
    // its last name.
    int column = 0;
    for (const auto& item : items) {
        auto colon = item.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "\"%s\" is not a pair written a:b\n", item.c_str());
            return false;
        }
        std::string a = item.substr(0, colon), b = item.substr(colon + 1);
        if (keyedByValue) {
            // std::stoi throws both for text that is no number and for one too large for an int;
            // both end in the same message.
            try {
                first[std::stoi(a)] = b;
            } catch (const std::exception&) {
                std::fprintf(stderr, "\"%s\" is not a whole number\n", a.c_str());
                return false;
            }
        } else {
            first[column] = a;
            second[column] = b;
            ++column;
        }
    }
    return true;
}

// Looks only at the folder itself, not below it, and a missing folder gives an empty list. The
// names are sorted because directory iteration has no set order.
std::vector<fs::path> UnitTemplates(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    if (!fs::is_directory(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".xml" && e.path().filename().string().rfind(prefix, 0) == 0)
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void AddEditorCommands(CLI::App& cli) {
    // gen-class and gen-enum share `out` and `name`.
    auto& o = O();
    auto* gc = cli.add_subcommand("gen-class", "Write a table row type from its columns (name:type ...)");
    gc->add_option("--out", o.out, "The tables' folder; sources go to its ExcelDataClasses sibling");
    gc->add_option("--name", o.name, "The sheet name")->required();
    gc->add_option("columns", o.columns,
                   "Columns as name:type, in order (type \"enum\": the column's enumeration)");
    auto* ge = cli.add_subcommand("gen-enum", "Write a table enumeration from its members (value:name ...)");
    ge->add_option("--out", o.out, "The tables' folder; sources go to its ExcelDataClasses sibling");
    ge->add_option("--name", o.name, "The enumeration name")->required();
    ge->add_option("members", o.members, "Members as value:name");
    auto* kr =
        cli.add_subcommand("english", "Fail when an English text of the text tables holds Korean letters");
    kr->add_option("--tables", o.jsonData, "The folder of the tables");
    auto* ls = cli.add_subcommand("list", "List the tutorial templates, images or sounds of an asset folder");
    ls->add_option("kind", o.kind, "templates, images or sounds")
        ->required()
        ->check(CLI::IsMember({"templates", "images", "sounds"}));
    ls->add_option("path", o.path, "The folder below the asset root (templates, sounds) or below Images")
        ->required();
    ls->add_option("--root", o.root, "The asset folder (default: ./Assets); the baked folder works too");
    auto* us =
        cli.add_subcommand("unit-setup", "Write unit ids and effect references into the unit templates");
    us->add_option("--source", o.source, "The source Assets folder");
    us->add_option("--side", o.side, "ally, enemy or both")->check(CLI::IsMember({"ally", "enemy", "both"}));
}

int RunEditorCommand(CLI::App& cli) {
    auto& o = O();
    try {
        if (cli.got_subcommand("gen-class")) {
            std::map<int, std::string> names, types;
            if (!Pairs(o.columns, names, types, false)) return 2;
            auto file = devtools::ExcelDataClassGenerator::GenerateClass(o.out, o.name, names, types);
            std::printf("%s\n", file.c_str());
            return 0;
        }
        if (cli.got_subcommand("gen-enum")) {
            // Pairs fills only its first map when keyed by value; the second is there to satisfy
            // the signature.
            std::map<int, std::string> members, unused;
            if (!Pairs(o.members, members, unused, true)) return 2;
            auto file = devtools::ExcelDataClassGenerator::GenerateEnum(o.out, o.name, members);
            std::printf("%s\n", file.c_str());
            return 0;
        }
        if (cli.got_subcommand("english")) {
            int found = devtools::GoOverProject::Run(o.jsonData);
            std::printf("English texts with Korean letters: %d\n", found);
            return found == 0 ? 0 : 1;
        }
        if (cli.got_subcommand("list")) {
            devtools::FileNameLoad load;
            load.rootPath = o.root;
            // The parser has already limited `kind` to three words, so the last branch can only
            // mean sounds.
            auto list = o.kind == "templates" ? load.SetTutorialTemplateName(o.path)
                        : o.kind == "images"  ? load.SetImagesFileName(o.path)
                                              : load.SetSoundFileName(o.path);
            if (!list) return 1;
            std::fputs(list->c_str(), stdout);
            return 0;
        }
        if (cli.got_subcommand("unit-setup")) {
            devtools::AutoUnitSetting setting;
            fs::path units = fs::path(o.source) / "Templates/Units", tables = fs::path(o.source) / "JsonData";
            devtools::AutoUnitSetting::Report total;
            auto add = [&](devtools::AutoUnitSetting::Report r) {
                total.changed += r.changed;
                total.problems += r.problems;
            };
            // Each test excludes the opposite side, so "both" passes the two of them and the
            // reports add up in `total`.
            if (o.side != "enemy")
                add(setting.SetSettingAlly(UnitTemplates(units, "min_ally_"), tables / "UnitAllyMinion.txt"));
            if (o.side != "ally")
                add(setting.SetSettingEnemy(UnitTemplates(units, "min_enemy_"),
                                            tables / "UnitEnemyMinion.txt"));
            std::printf("unit templates changed: %d, not set: %d\n", total.changed, total.problems);
            return total.problems == 0 ? 0 : 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // No subcommand of this file was chosen.
    return -1;
}

} // namespace tool
