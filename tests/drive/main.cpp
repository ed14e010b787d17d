// kestrava-drive: plays the real game headless from a script (see Script.h for the commands).
#include "app/Guarded.h"
#include "app/Application.h"
#include "devtools/Register.h"
#include "prototype/Register.h"
#include "drive/Campaign.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"
#include "drive/SaveCheck.h"
#include "drive/Script.h"
#include "engine/core/Random.h"
#include "platform/Services.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Carries out the one chosen subcommand and returns the exit code: 2 for a bad size or a script
// that cannot be read or parsed, 1 when the game does not start, otherwise what the subcommand
// reports. The data folder is settled, and emptied where that is wanted, before the Application is
// built on it.
static int Run(int argc, char** argv) {
    app::Options options;
    options.assets = app::DefaultAssets(argv[0]);
    options.headless = true;
    CLI::App cli{"Plays Kestrava headless from a script"};
    std::string userDir = (fs::temp_directory_path() / "kestrava-drive").string();
    unsigned long seed = 1;
    std::string size = "1280x720";
    bool fresh = false;
    bool realTime = false;
    std::string file, name, home;
    size_t resumeAt = 0;
    cli.add_option("--user-dir", userDir, "The game's data folder for this run");
    cli.add_option("--seed", seed, "Seed of the game's random source");
    cli.add_option("--size", size, "Window size, WxH");
    cli.add_option("--assets", options.assets, "The baked asset folder");
    cli.add_flag("--fresh", fresh, "Empty the data folder first");
    cli.add_flag("--real-time", realTime, "Play at the wall clock's pace (to record the sound)");
    // An empty group keeps an option out of the help text. These three are passed by the restart
    // code below. resumeAt is an index into the parsed commands, so 0 means a run from the top.
    cli.add_option("--resume-at", resumeAt)->group(""); // used by `restart`
    cli.add_option("--name", name)->group("");
    cli.add_option("--home", home)->group(""); // the first data folder, across restarts
    auto* run = cli.add_subcommand("run", "Play a script; - reads standard input");
    run->add_option("FILE", file)->required();
    std::string galleryDir;
    auto* gallery = cli.add_subcommand(
        "gallery", "Write contact sheets of every figure and a picture of every screen and dialog into DIR, "
                   "at 1024x768, 1280x720 and 2560x1080 (only at --size when it is given); fails on a text "
                   "that overflows, runs into another, is drawn under 18 px of a 720-line window, lacks a "
                   "letter or comes from an empty row, on a button under 56 px or cut by the window's edge, "
                   "on a backdrop drawn off its own shape, and on a button or toggle in front that a tap "
                   "cannot reach");
    gallery->add_option("DIR", galleryDir)->required();
    drive::Monkey::Plan plan;
    auto* monkey = drive::Monkey::AddCommand(cli, plan);
    int chapters = 1;
    std::string style = "sensible";
    auto* campaign =
        cli.add_subcommand("campaign", "Play a new slot's campaign by the screens' buttons from Normal 1 on; "
                                       "a kill stops it with its summary");
    campaign->add_option("--chapters", chapters, "How many chapters, from Normal 1: 11 to 20 go on into Hard")
        ->check(CLI::Range(1, 20));
    campaign->add_option("--style", style, "How the player plays")
        ->check(CLI::IsMember({"sensible", "idle", "no-upgrades"}));
    auto* saves = cli.add_subcommand(
        "saves", "Start the game on the data folder as it is and read every slot's records; fails on any "
                 "that cannot be read");
    cli.require_subcommand(1);
    // The macro returns from Run with CLI11's own exit code on a wrong option or on --help, so no
    // folder has been touched by then.
    CLI11_PARSE(cli, argc, argv);

    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 320 ||
        options.height < 240) {
        std::fprintf(stderr, "kestrava-drive: --size wants WxH, such as 1280x720, not %s\n", size.c_str());
        return 2;
    }
    // Without a size the gallery goes round the window shapes players have, each in a process of
    // its own (the window is opened once a process), into a folder per shape.
    if (gallery->parsed() && cli.get_option("--size")->count() == 0) {
        int failed = 0;
        for (const char* shape : {"1024x768", "1280x720", "2560x1080"}) {
            std::fflush(nullptr);
            pid_t child = fork();
            if (child == 0) {
                // The argument array holds bare pointers, so these strings must live until execv
                // has taken them. Each shape gets its own data folder, since the child empties the
                // one it is given.
                std::string sizeText = shape, dir = (fs::path(galleryDir) / shape).string(),
                            user = (fs::path(userDir) / shape).string();
                // Passing --size is what keeps the child from entering this branch and forking
                // again. The null places 6 and 8 are filled below with the seed and the asset
                // folder; the last null ends the list for execv.
                std::vector<const char*> args = {argv[0],      "--size",  sizeText.c_str(), "--user-dir",
                                                 user.c_str(), "--seed",  nullptr,          "--assets",
                                                 nullptr,      "gallery", dir.c_str(),      nullptr};
                std::string seedText = std::to_string(seed), assets = options.assets.string();
                args[6] = seedText.c_str();
                args[8] = assets.c_str();
                // /proc/self/exe is the running program itself, however argv[0] was written. execv
                // returns only on failure, and _exit then ends the child at once, so it cannot go
                // on with the parent's loop.
                execv("/proc/self/exe", const_cast<char* const*>(args.data()));
                std::perror("kestrava-drive: gallery");
                _exit(2);
            }
            int status = 0;
            // The order counts: status means something only after waitpid has succeeded, and the
            // exit code only when the child exited by itself. A child killed by a signal is a
            // failed shape too.
            if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
                WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "gallery: %s has faults\n", shape);
                ++failed;
            }
        }
        std::printf("gallery: %d of 3 window shapes without a fault\n", 3 - failed);
        return failed == 0 ? 0 : 1;
    }
    // The gallery and the campaign each start on an empty data folder of their own.
    if (gallery->parsed() || campaign->parsed()) {
        options.userDir = userDir;
        fs::remove_all(options.userDir);
        app::Application application(options);
        if (!application.Start()) return 1;
        // Seeding comes after Start, so the numbers drawn from here on depend on the seed and not
        // on what the start may have drawn.
        engine::Random::Seed(seed);
        drive::Driver driver(application);
        driver.home = userDir;
        if (campaign->parsed()) {
            auto how = style == "idle"          ? drive::Campaign::Style::Idle
                       : style == "no-upgrades" ? drive::Campaign::Style::NoUpgrades
                                                : drive::Campaign::Style::Sensible;
            return drive::Campaign(driver, how, chapters).Run();
        }
        drive::Gallery pictures(application, driver);
        pictures.skipScenes = devtools::DevtoolsScenes();
        for (auto& s : prototype::PrototypeScenes())
            pictures.skipScenes.push_back(s);
        return pictures.Run(galleryDir);
    }
    std::stringstream text;
    if (monkey->parsed()) {
        // The monkey brings no script, so text stays empty. Its folder is emptied on the first
        // start only; a later start of the same plan has to find its saves.
        if (plan.FirstStart() && !plan.keep) fs::remove_all(userDir);
    } else if (file == "-") {
        text << std::cin.rdbuf();
    } else if (run->parsed()) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "kestrava-drive: cannot read %s\n", file.c_str());
            return 2;
        }
        text << in.rdbuf();
    }
    // A restarted run gets its first name through --name, because file may by then be a temporary
    // copy. Messages and the "-" tests below go by name.
    if (name.empty()) name = file;
    if (resumeAt > 0 && name == "-") fs::remove(file); // the copy a restart made of standard input
    auto script = drive::Script::Parse(text.str());
    // Parse also ran on the empty text of the other subcommands, but its verdict counts only for
    // run. A script with an error ends here, before --fresh can empty the folder.
    if (run->parsed() && !script.Ok()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), script.error.c_str());
        return 2;
    }

    options.userDir = userDir;
    // Empty in the first process only. Later ones get it by --home, because a restart can move
    // userDir to another folder.
    if (home.empty()) home = userDir;
    // A resumed run must keep what the process before it saved, so --fresh counts only at the
    // start.
    if (fresh && resumeAt == 0) fs::remove_all(options.userDir);
    app::Application application(options);
    // The developer scenes can be opened and driven too.
    auto scenes = devtools::DevtoolsScenes();
    for (auto& s : prototype::PrototypeScenes())
        scenes.push_back(s);
    application.AddExtras(
        [] {
            devtools::RegisterDevtoolsComponents();
            prototype::RegisterPrototypeComponents();
        },
        scenes);
    if (!application.Start()) return 1;
    engine::Random::Seed(seed);
    // Links go to an opener that finds nothing: a run never starts the desktop's browser, and
    // sees what a player without one sees.
    platform::Services::Get().Opener() = platform::Links("false");
    if (saves->parsed()) {
        auto problem = drive::CheckSaves();
        if (!problem.empty()) std::fprintf(stderr, "saves: %s\n", problem.c_str());
        return problem.empty() ? 0 : 1;
    }

    // A restart is a new process on the same folder, without a clean quit: the image is replaced
    // while the game runs, as when a phone kills it.
    drive::Driver driver(application);
    driver.home = home;
    if (monkey->parsed())
        return drive::Monkey::Play(application, driver, plan, seed,
                                   {argv[0], "--user-dir", userDir, "--seed", std::to_string(seed), "--size",
                                    size, "--assets", options.assets.string()});
    // With next = 7 the new process is given --resume-at 7 and parses the whole script again, so
    // the index counts the same commands. A folder the driver has put in restartFolder replaces
    // userDir from then on.
    auto restart = [&](size_t next) {
        if (!driver.restartFolder.empty()) userDir = driver.restartFolder.string();
        std::string scriptFile = file;
        if (name == "-") {
            // Standard input cannot be read a second time, so its text goes into a file named
            // after the process id. The unnamed stream closes at the end of its statement, which
            // completes the file before the new process opens it.
            scriptFile =
                (fs::temp_directory_path() / ("kestrava-drive-" + std::to_string(::getpid()) + ".journey"))
                    .string();
            std::ofstream(scriptFile) << text.str();
        }
        // name and home are handed on unchanged, however many restarts follow. The options stand
        // before run because they belong to the main command.
        std::vector<std::string> args = {argv[0],
                                         "--user-dir",
                                         userDir,
                                         "--seed",
                                         std::to_string(seed),
                                         "--size",
                                         size,
                                         "--assets",
                                         options.assets.string(),
                                         "--name",
                                         name,
                                         "--home",
                                         home,
                                         "--resume-at",
                                         std::to_string(next),
                                         "run",
                                         scriptFile};
        drive::StartAgain(std::move(args));
    };
    driver.realTime = realTime;
    return driver.Run(script.commands, resumeAt, name, restart);
}

int main(int argc, char** argv) {
    return app::RunGuarded("kestrava-drive", [&] { return Run(argc, argv); });
}
