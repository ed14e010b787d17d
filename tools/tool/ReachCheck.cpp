/*
 * Finds names and paths that the compiler cannot check: declared operations nobody calls, hooks
 * nobody assigns, and tutorial paths that lead to no object. The first two search the game's
 * source as plain text, while the third builds the scenes and looks the paths up in them.
 * CheckUnreachedOperations also relies on the reach record that the engine gathers while layouts
 * and clips are checked, so those checks must run before it. Each check returns its problems as
 * messages, and an empty list means it found none.
 */
#include "tool/ReachCheck.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Binding.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialStepActions.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace tool {

namespace {

// Operations that no layout, clip or code calls, and why each stays declared. "*" stands for
// every operation of the type.
struct Unreached {
    const char* type;
    // Matched as whole names, case included, after splitting at blanks.
    const char* operations; // separated by blanks
    const char* reason;
};
// A type may have several rows, one for each reason. CheckUnreachedOperations tests the named
// entries in the other direction too, so a row has to go once its operation is called or no longer
// declared.
const Unreached kUnreached[] = {
    // The developer's commands: the inspector lists every operation of a component and runs it.
    {"DevDataCheatManager", "*", "the data panel's commands, run from the inspector"},
    {"GameDataManager",
     "OnDisconnect OnGamesSignIn OnSignInSilently TempBackupGameData TempClearStorage TempMoveFromArchive "
     "TempMoveToArchive TempRestoreGameData TempToggleStatus",
     "the cloud status panel's commands for the developer"},
    {"BarManager",
     "AddInfinityBar AddSupplyBox ApplySupplyBox MakeZeroGuage MakeZeroInifityBar MakeZeroSupplyBox "
     "OnTempIncreaseSupplyBox RefreshDebuggingVar ToggleInifinityBarBuyFlag",
     "the supply opener's settings for the developer"},
    {"BattleVictoryModalManager", "ContextBonusSlot01 ContextBonusSlot02 ContextBonusSlot03",
     "play a bonus outcome without paying, for the designers"},
    {"BattleItemSlotManager", "ContextMenuFlash", "the slot's flash, for the designers"},
    {"FloatingDamageManager", "DebugSetDamage", "shows a set number, for the designers"},
    {"ModalAllyMinionInfoManager", "OpenTestModal", "shows a chosen unit, for the designers"},
    {"AllyMinionInfoManager", "SetSlotIdx ToggleActivate ToggleMedalActive ToggleUnitActive",
     "the unit panel's toggles for the developer"},
    {"ChapterManager", "TempBattleSwordStage", "draws a raid stage at will, for the developer"},
    {"FireFightManager", "TempGenAttHit TempGenAttMiss", "places a hit or miss mark, for the developer"},
    {"BattleSandBoxManager", "SetBattleSceneUnitPos UpdateUnitPos",
     "the bench's lane commands, run from the inspector"},
    {"BattleManager", "OnAddAngerSkill", "fills the anger gauge at will, for the developer and the scripts"},
    {"SettingManager", "TempToggleLangView", "flips the language at once, for the developer"},
    {"NetWorkTime", "DevSetDate", "a developer's command that does nothing"},
    {"SettingAchieveManager", "CheckVersion", "a command that does nothing"},
    {"ModalCommSkillUpgradeManager", "ApplyGiftCnt", "shows a set gift count, for the designers"},
    // Callable from a layout, but no screen needs them.
    {"MgmtScene", "OnClearHistory OnFadeOutMoveSceneFadeIn", "scene moves a layout may use; no screen does"},
    {"ModalManager", "OnOpenModal_InvenHelp", "opens the inventory help already placed in a screen; none is"},
    {"AllyMinionBattleSlotManager", "BtnTiltUpDown", "the bounce by name; a press starts it directly"},
    {"FireFightModalManager", "OnOpenCommanderTurn", "the duel's flow shows its own board without it"},
    {"Tutorial2Manager", "OnSkipCancel", "the skip offer closes through its own component's handler"},
    {"RewardDailyCheckerManager", "OnShow", "the notice shows through OnShowCompletedUI"},
    {"Tutorial2Manager", "SetMoveBtnLeft SetMoveBtnRight",
     "movement hooks that no step uses: none moves the commander"},
    {"SaveSlotManager", "OnHideDeleteModal", "the delete popup closes through its own component"},
    {"SubMissionControllerManager", "OnShow", "the panel shows with the briefing; no control reopens it"},
    // Clip targets our clips do without.
    {"PlayerManager", "PoseReset RepeatJawEndure",
     "the commander's poses return and repeat by their states' transitions"},
    {"AnimationEventManager", "SetCatFoodState SetPuddingState", "clip targets that do nothing"},
    {"AnimEvtManager", "OnDisableParent", "no clip of ours hides its parent"},
    {"AudioItem", "AudioPlay", "a sound by name; its objects play through their own source"},
    {"ModalRewardDailyManager", "OnAnimResetPersonAnimState",
     "the officer's catch ends when the reward's flight clears it"},
    // The engine's own commands, for the inspector, the scripts and code that holds a name.
    {"Button", "Click", "a press from the inspector or a script"},
    {"Selectable", "SetInteractable", "for the inspector and the scripts"},
    {"SaveNoticeBoard", "ShowNotice", "shows a save notice from the inspector, to look at its words"},
    {"Toggle", "SetOn", "for the inspector and the scripts"},
    {"ScrollView", "StopMovement", "for the inspector and the scripts"},
    // The early battle, kept whole as it was: nothing of the game plays it.
    {"PlayerCont", "IsHoldAnim", "the early battle's hold test, which nothing asks"},
    {"BtnCont", "checkFood", "the early battle's button check"},
    {"ManagerMinionDefault", "Undefire", "the early battle's clip target"},
    {"DestroyByAni", "destroySelf", "the early battle's clip target"},
};

// Goes on after a row of the right type that lacks the name, since a later row may hold it.
bool Listed(const engine::TypeInfo& type, const std::string& operation) {
    for (auto& u : kUnreached) {
        if (type.name != u.type) continue;
        std::istringstream names(u.operations);
        for (std::string n; names >> n;)
            if (n == "*" || n == operation) return true;
    }
    return false;
}

struct SourceFile {
    fs::path path;
    std::string text;
};

// Reads the whole text of each .cpp and .h file below the root into memory, so that the searches
// for many names do not reopen files. A missing root gives an empty list rather than an error;
// callers that need the sources must test the root themselves.
std::vector<SourceFile> ReadSources(const fs::path& root) {
    std::vector<SourceFile> out;
    if (root.empty() || !fs::is_directory(root)) return out;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        out.push_back({entry.path(), {std::istreambuf_iterator<char>(in), {}}});
    }
    return out;
}

// Returns the line around `offset` without its line break; the first and last lines need no break
// beside them. In "ab\ncd\n", offset 4 gives begin 3 and end 5, hence "cd".
std::string LineAt(const std::string& text, size_t offset) {
    size_t begin = text.rfind('\n', offset);
    begin = begin == std::string::npos ? 0 : begin + 1;
    size_t end = text.find('\n', offset);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The cast matters for bytes above 127, such as those of Korean text: where char is signed they
// would be negative, which std::isalnum does not accept.
bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the code calls the operation by name: from a string (a delayed call, a routine or a
// binding made in code) or as a function (a call, or its address handed on). A declaration, a
// definition and the operation's own entry in a Describe are not calls.
bool CodeReaches(const std::vector<SourceFile>& sources, const std::string& name) {
    // The match is on the name alone, so a call to a member of the same name on another type
    // counts as well.
    for (auto& file : sources) {
        const std::string& t = file.text;
        for (size_t at = t.find(name); at != std::string::npos; at = t.find(name, at + 1)) {
            size_t end = at + name.size();
            // Only whole words count: a search for OnShow passes over OnShowCompletedUI.
            if ((at > 0 && IsWord(t[at - 1])) || (end < t.size() && IsWord(t[end]))) continue;
            std::string line = LineAt(t, at);
            // Without this, the quoted name in an operation's own registration would make it look
            // called.
            if (line.find("Operation(\"" + name + "\"") != std::string::npos) continue;
            // A blank stands in for the missing neighbour at either end of the text, so the tests
            // below need no bounds of their own.
            char before = at > 0 ? t[at - 1] : ' ';
            char after = end < t.size() ? t[end] : ' ';
            if (before == '"' || before == ':' || before == '.') {
                // "Name", "path:Name(1)", x.Name(...), but not Type::Name( (a definition) ...
                bool scoped = before == ':' && at > 1 && t[at - 2] == ':';
                if (!scoped && (after == '"' || after == '(')) return true;
                // ... unless it is the address of the function (&Type::Name).
                if (scoped) {
                    // For &BarManager::AddInfinityBar, q starts at the first of the two colons and
                    // walks back over the type's name to the B, where the character before is the
                    // ampersand. Colons are walked over too, so a type written with its namespace
                    // also works.
                    size_t q = at - 2;
                    while (q > 0 && (IsWord(t[q - 1]) || t[q - 1] == ':'))
                        --q;
                    if (q > 0 && t[q - 1] == '&') return true;
                }
                continue;
            }
            // No bracket is asked for here, unlike after a dot.
            if (before == '>' && at > 1 && t[at - 2] == '-') return true; // x->Name
            // A bare call: the word before (skipping blanks) is no type, the bracket follows.
            size_t q = at;
            while (q > 0 && std::isspace(static_cast<unsigned char>(t[q - 1])))
                --q;
            size_t n = end;
            while (n < t.size() && std::isspace(static_cast<unsigned char>(t[n])))
                ++n;
            if (n >= t.size() || t[n] != '(') continue;
            // After a semicolon, brace, bracket or operator the name cannot follow a one-word
            // type, so it is taken as a call.
            if (q == 0 || !IsWord(t[q - 1])) return true;
            size_t w = q;
            while (w > 0 && IsWord(t[w - 1]))
                --w;
            // A word before the name usually is a return type: "void OnShow(" is a declaration and
            // the search goes on. "return OnShow(" has the same shape but is a call, hence the few
            // keywords let through.
            std::string word = t.substr(w, q - w);
            if (word == "return" || word == "co_return" || word == "co_await" || word == "else") return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> CheckUnreachedOperations(const fs::path& sourceRoot) {
    std::vector<std::string> errors;
    // Stops here because, with no sources to search, operations called only from code would all be
    // reported as uncalled.
    if (sourceRoot.empty() || !fs::is_directory(sourceRoot)) {
        errors.push_back(fmt::format("no source folder {} to look for calls in", sourceRoot.string()));
        return errors;
    }
    auto sources = ReadSources(sourceRoot);
    const auto& reach = engine::Reach();
    for (const engine::TypeInfo* type : engine::AllTypes())
        for (auto& op : type->operations) {
            // The two cheap lookups come first; CodeReaches scans the sources and runs only for
            // what they leave open.
            if (reach.Reached(*type, op.name) || Listed(*type, op.name)) continue;
            if (CodeReaches(sources, op.name)) continue;
            errors.push_back(fmt::format(
                "{}.{}: no layout, clip or code calls it (bind it, remove it, or list it with its "
                "reason in tools/tool/ReachCheck.cpp)",
                type->name, op.name));
        }
    // The list says only what is true: each entry names a declared operation nothing calls.
    for (auto& u : kUnreached) {
        // Null when no such type is registered, and then each name in the row is reported as not
        // declared.
        const engine::TypeInfo* type = engine::FindType(u.type);
        std::istringstream names(u.operations);
        for (std::string n; names >> n;) {
            // A "*" names no single operation, so there is nothing to look up for it.
            if (n == "*") continue;
            if (!type || !type->FindOperation(n))
                errors.push_back(fmt::format("{}.{}: listed as uncalled but not declared", u.type, n));
            else if (reach.Reached(*type, n) || CodeReaches(sources, n))
                errors.push_back(
                    fmt::format("{}.{}: listed as uncalled but called; take it off the list", u.type, n));
        }
    }
    return errors;
}

// Reports function-valued members that no source line assigns. Both the declaration and the
// assignment are recognised one line at a time by their text, and any assignment to a member of
// that name counts, whatever object it is made on. A missing source folder gives no messages.
std::vector<std::string> CheckHooks(const fs::path& sourceRoot) {
    std::vector<std::string> errors;
    auto sources = ReadSources(sourceRoot);
    // A function-valued member: "std::function<...> name;" (static or not), alone on its line.
    static const std::regex declaration(
        R"(^[ \t]*(static[ \t]+)?(inline[ \t]+)?std::function<.*>[ \t]+([A-Za-z_]\w*)[ \t]*(;|=|\{))");
    for (auto& file : sources) {
        // The first part of the path below the root, so "engine/ui/Binding.h" gives "engine".
        // Hooks declared in the engine and platform folders are not checked.
        std::string folder = fs::relative(file.path, sourceRoot).begin()->string();
        // Members are declared in headers; a parameter list is no member.
        if (folder == "engine" || folder == "platform" || file.path.extension() != ".h") continue;
        std::istringstream lines(file.text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, declaration)) continue;
            // The third group is the member's name: "static std::function<void(int)> onDone;"
            // gives onDone.
            std::string name = m[3];
            // A closing bracket after the match points to a parameter on a line of its own, such
            // as "std::function<void()> done = nullptr);". A member whose initial value contains
            // one is passed over as well.
            if (m.suffix().str().find(')') != std::string::npos) continue;
            // "board.onDone = [this]" matches, but "onDone == nullptr" does not, because the
            // character after the equals sign must not be another one. The leading group keeps
            // longer names that end the same way from matching.
            std::regex assignment("(^|[^\\w])" + name + R"(\s*=[^=])");
            bool assigned = false;
            for (auto& other : sources) {
                std::istringstream otherLines(other.text);
                std::string l;
                // The declaring line is left out, so an initial value such as "= nullptr" does not
                // count as the assignment. Both line counts start at 1, which makes them
                // comparable.
                for (int n = 1; !assigned && std::getline(otherLines, l); ++n)
                    assigned = !(&other == &file && n == number) && std::regex_search(l, assignment);
                if (assigned) break;
            }
            if (!assigned)
                errors.push_back(
                    fmt::format("{}:{}: the hook {} is assigned nowhere (assign it or remove it)",
                                file.path.string(), number, name));
        }
    }
    return errors;
}

namespace {

// Finds a path the way the tutorial does: the first part by name anywhere on the screen (or, for
// a dialog the screen opens from its template, that template), the rest below it; a pointer's
// last part may lie deeper than its path says.
engine::Object* FindOnScreen(const engine::Scene& scene, const std::string& path, bool deepLast) {
    // With "Canvas/Panel/Ok", first is Canvas and rest is Panel/Ok. If that exact path fails and
    // deepLast is set, Ok alone is looked for at any depth below Canvas. A path without a slash is
    // all first part, and its object is the answer.
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    engine::Object* start = nullptr;
    for (auto& root : scene.Roots()) {
        // Roots are tried in order and the first match ends the search; a root's own name goes
        // before the names below it.
        if (root->Name() == first) start = root.get();
        if (!start) start = root->FindDeep(first);
        if (start) break;
    }
    // Templates are tried only when no root holds the name, so an object already on the screen
    // wins over a template of the same name.
    if (!start && engine::SceneLoader::HasTemplate(first)) start = engine::SceneLoader::Template(first);
    if (!start || slash == std::string::npos) return start;
    std::string rest = path.substr(slash + 1);
    if (auto* o = start->Find(rest)) return o;
    if (!deepLast) return nullptr;
    // The middle parts of the path are dropped here: only the last name has to exist somewhere
    // below the start.
    size_t last = rest.rfind('/');
    return start->FindDeep(last == std::string::npos ? rest : rest.substr(last + 1));
}

} // namespace

// Checks two sources of paths against scenes built for the purpose: those the tutorial's steps
// list in code, and the targets of the pointers in the overlay template.
std::vector<std::string> CheckTutorialPaths(const std::string& overlayTemplate) {
    std::vector<std::string> errors;
    std::map<std::string, std::unique_ptr<engine::Scene>> screens;
    // Builds a scene the first time it is asked for and keeps it in `screens`, since many steps
    // name the same one and building it again would repeat the work.
    auto screen = [&](const std::string& name) -> engine::Scene* {
        auto& s = screens[name];
        if (!s) {
            s = std::make_unique<engine::Scene>(name, -1);
            if (!engine::SceneLoader::BuildForCheck(*s, name).empty()) {
                errors.push_back(
                    fmt::format("the tutorial reaches into the scene {}, which does not build", name));
                return nullptr;
            }
        }
        return s.get();
    };
    // These paths must match exactly, so deepLast is false; the pointers below get the looser
    // search.
    for (auto& p : tutorial::TutorialStepActions::ScenePaths())
        if (auto* s = screen(p.scene); s && !FindOnScreen(*s, p.path, false))
            errors.push_back(fmt::format(
                "the tutorial's steps reach for \"{}\", which the scene {} does not hold", p.path, p.scene));
    engine::Object* overlay = engine::SceneLoader::Template(overlayTemplate);
    if (!overlay) {
        errors.push_back("no tutorial overlay template " + overlayTemplate);
        return errors;
    }
    std::vector<tutorial::TutorialPointer*> pointers;
    overlay->GetAllInChildren<tutorial::TutorialPointer>(pointers, true);
    for (auto* pointer : pointers) {
        // A pointer without a target makes no claim about any scene, so there is nothing to test.
        if (pointer->target.empty()) continue;
        // The message names the pointer's parent when it has one, and otherwise the pointer
        // itself.
        std::string step =
            pointer->object().Parent() ? pointer->object().Parent()->Path() : pointer->object().Path();
        if (pointer->scene.empty()) {
            errors.push_back(
                fmt::format("{}: the step points at \"{}\" but names no scene", step, pointer->target));
            continue;
        }
        // A null scene means its failed build has been reported, so no second message about the
        // path is added.
        if (auto* s = screen(pointer->scene); s && !FindOnScreen(*s, pointer->target, true))
            errors.push_back(fmt::format("{}: the step points at \"{}\", which the scene {} does not hold",
                                         step, pointer->target, pointer->scene));
    }
    for (auto& [name, s] : screens)
        engine::SceneLoader::ForgetCheckScene(*s);
    return errors;
}

} // namespace tool
