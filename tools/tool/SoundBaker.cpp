/*
 * Bakes sounds in two passes: the calling thread reads the recipes, the keys and the track list
 * and queues a job for each output that is out of date, then worker threads run the queue. Effects
 * are rendered in-process, scores go through outside programs and come back to be looped and
 * levelled. Jobs report into one shared, locked list of problems instead of stopping the bake.
 * Once the workers have ended, the finished guns are mixed over the battle music as a last check,
 * and the sorted problems go back to the caller.
 */
#include "SoundBaker.h"

#include "data/EnumInfo.h"
#include "data/Enums.h"
#include "sound/EffectRecipes.h"
#include "sound/EffectSynth.h"
#include "sound/MidiLength.h"
#include "sound/Spawn.h"
#include "sound/Wave.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace sound;

namespace {

// Effects sit at the common loudness unless a recipe moves them; peaks stay 3 dB under full
// scale. Music is brought to one long-term level a little under the effects' peaks.
constexpr double EffectCeilingDb = -3.0;
constexpr double MusicRmsDb = -21.0;
constexpr double MusicCeilingDb = -1.5;
constexpr double MusicMinimumSeconds = 45.0;
// The problem texts of the crowd check spell this number out as "forty", so they have to change
// along with it.
constexpr int CrowdSize = 40;

// One line of the track list. The scenes decide which track serves as battle music in the crowd
// check, and shortAllowed lifts the minimum length.
struct Track {
    std::string name;
    std::vector<std::string> scenes, keys;
    bool shortAllowed = false;
};

// An empty list gives the earliest time there is, against which any existing output counts as up
// to date.
fs::file_time_type Newest(const std::vector<fs::path>& files) {
    auto newest = fs::file_time_type::min();
    for (auto& f : files)
        newest = std::max(newest, fs::last_write_time(f));
    return newest;
}

// A missing output sets the error code and so counts as out of date, without an exception. Equal
// times count as up to date.
bool UpToDate(const fs::path& out, fs::file_time_type newest) {
    std::error_code ec;
    auto t = fs::last_write_time(out, ec);
    return !ec && t >= newest;
}

std::string Fixed(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

/// The checks every baked sound must pass; returns the problem or an empty text.
std::string Judge(const std::string& name, const Level& level) {
    // A silent sound would fail the loudness test below as well; testing it first gives the
    // clearer message.
    if (level.loudness < -50) return name + ": silent (loudest " + Fixed(level.loudness) + " dBFS)";
    if (level.clips) return name + ": clips (peak " + Fixed(level.peak) + " dBFS)";
    // With -18 dBFS and a tolerance of 9, loudness from -27 to -9 dBFS passes.
    if (std::fabs(level.loudness - CommonLoudnessDb) > LoudnessToleranceDb)
        return name + ": loudness " + Fixed(level.loudness) + " dBFS is far from the common " +
               Fixed(CommonLoudnessDb) + " dBFS";
    return {};
}

// Empty parts are dropped: "Battle,,Menu" gives two parts, and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string p; std::getline(in, p, sep);)
        if (!p.empty()) parts.push_back(p);
    return parts;
}

// A missing list is reported as a problem and gives no tracks. An unknown word is reported with
// its line, but its track is still kept.
std::vector<Track> ReadTracks(const fs::path& list, std::vector<std::string>& problems) {
    std::vector<Track> tracks;
    std::ifstream in(list);
    if (!in) {
        problems.push_back(list.string() + ": missing (the list of music tracks)");
        return tracks;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        Track track;
        // Blank and comment lines end here; the loop header still counts them, so reported line
        // numbers match the file.
        if (!(words >> track.name)) continue;
        for (std::string w; words >> w;) {
            if (w == "short")
                track.shortAllowed = true;
            else if (w.rfind("scenes=", 0) == 0)
                track.scenes = Split(w.substr(7), ',');
            else if (w.rfind("key=", 0) == 0)
                track.keys = Split(w.substr(4), ',');
            else
                problems.push_back(list.filename().string() + ":" + std::to_string(number) + ": unknown " +
                                   w);
        }
        tracks.push_back(track);
    }
    return tracks;
}

// Collects problems from all workers. Add may be called from any thread, while Take does not lock
// and empties the list, so it belongs after the workers are joined.
class Problems {
public:
    void Add(std::string line) {
        // An empty text means no problem, which lets callers pass the result of Judge straight in.
        if (line.empty()) return;
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> Take() {
        // Workers finish in varying order; sorting gives the same report each time.
        std::sort(lines.begin(), lines.end());
        return std::move(lines);
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// A log that cannot be opened gives an empty text. Longer logs are cut to 400 characters to keep a
// problem readable.
std::string LogText(const fs::path& log) {
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > 400) text = text.substr(0, 400) + "...";
    return text;
}

/// Folds the render's tail (the ringing after the last bar) back onto its start, so that the
/// track loops without a gap or a cut-off note; then brings it to the music level.
void MakeLoop(Wave& wave, double loopSeconds) {
    std::size_t ch = std::size_t(wave.channels);
    // The length comes from the score, not from the render, which runs on while the last notes
    // ring out.
    std::size_t frames = std::size_t(std::lround(loopSeconds * wave.rate));
    std::vector<float> loop(frames * ch, 0.0f);
    // The loop's length is a whole number of frames, so wrapping keeps each sample in its channel.
    // For 48 s of stereo at 44100 Hz the loop holds 4233600 samples, and sample 4233605 is added
    // to sample 5, both in the second channel.
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        loop[i % (frames * ch)] += wave.samples[i];
    wave.samples = std::move(loop);
    // Measured after the fold, since the added tail changes the level: a loop at -27 dB RMS gets
    // +6 dB. The ceiling comes last because this gain moves the peaks too.
    wave.Scale(FromDb(MusicRmsDb - wave.Measure().rms));
    SoftCeiling(wave, MusicCeilingDb);
}

// Takes a score through MIDI, a raw render and a levelled loop to the encoded file. Each stage
// needs the file of the one before, so the first failure is reported with the log and ends the
// track.
void BakeTrack(const Track& track, const fs::path& abc, const fs::path& ogg, const fs::path& work,
               Problems& problems) {
    std::string name = "BGM/" + track.name;
    fs::create_directories(work);
    fs::path mid = work / (track.name + ".mid"), raw = work / (track.name + ".raw.wav");
    fs::path wav = work / (track.name + ".wav"), log = work / (track.name + ".log");
    const char* font = std::getenv("KV_SOUNDFONT");
    std::string soundfont = font ? font : "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
    // A zero exit code alone is not accepted: the MIDI file must also exist and the log text must
    // not mention an error.
    if (RunProgram({"abc2midi", abc.string(), "-o", mid.string()}, log) != 0 || !fs::exists(mid) ||
        LogText(log).find("Error") != std::string::npos)
        return problems.Add(name + ": the score does not read: " + LogText(log));
    if (RunProgram({"fluidsynth", "-n", "-i", "-q", "-g", "0.6", "-r", "44100", "-F", raw.string(), soundfont,
                    mid.string()},
                   log) != 0)
        return problems.Add(name + ": the synthesiser failed: " + LogText(log));
    try {
        Wave wave = Wave::Read(raw);
        MidiLength length = ReadMidiLength(mid);
        if (!track.shortAllowed && length.seconds < MusicMinimumSeconds)
            return problems.Add(name + ": " + Fixed(length.seconds) + " s is shorter than " +
                                Fixed(MusicMinimumSeconds) + " s");
        MakeLoop(wave, length.seconds);
        if (auto problem = Judge(name, wave.Measure()); !problem.empty()) return problems.Add(problem);
        wave.Write(wav);
    } catch (const std::exception& e) {
        return problems.Add(name + ": " + e.what());
    }
    fs::create_directories(ogg.parent_path());
    // The encoder writes beside the target and the result is renamed into place. An encode that
    // breaks off thus leaves no fresh-looking .ogg, which the next bake would take for up to date.
    fs::path part = ogg;
    part += ".part";
    if (RunProgram({"oggenc", "-Q", "-q", "5", "-o", part.string(), wav.string()}, log) != 0)
        return problems.Add(name + ": the encoder failed: " + LogText(log));
    fs::rename(part, ogg);
    // Only the raw render goes; the levelled .wav stays in the work folder because the crowd check
    // reads the battle music from there.
    fs::remove(raw);
}

void BakeEffect(const Effect& effect, const EffectRecipes& recipes, const fs::path& wav, Problems& problems) {
    try {
        Wave wave = RenderEffect(effect, recipes);
        // The recipe's "level" shifts the target in dB, but Judge still measures against the
        // common loudness: a level of -10 asks for -28 dBFS, which is outside the tolerance. Text
        // that is no number makes stod throw, which is reported below.
        double level = 0;
        if (effect.settings.count("level")) level = std::stod(effect.settings.at("level"));
        FitLoudness(wave, CommonLoudnessDb + level, EffectCeilingDb);
        if (auto problem = Judge("SFX/" + effect.key, wave.Measure()); !problem.empty())
            return problems.Add(problem + " (" + effect.where + ")");
        // Written only after passing, so a refused effect stays out of date and is tried again by
        // the next bake.
        wave.Write(wav);
    } catch (const std::exception& e) {
        problems.Add("SFX/" + effect.key + ": " + e.what());
    }
}

/// Forty weapon sounds within one second over the battle music, all at full volume: the sum must
/// stay under full scale, and the music must still be heard under the crowd.
void CheckCrowd(const fs::path& out, const fs::path& music, const std::vector<std::string>& keys,
                Problems& problems) {
    std::vector<Wave> guns;
    for (auto& key : keys)
        if (key.find("Fire") != std::string::npos || key.find("MG") != std::string::npos ||
            key.find("Rifle") != std::string::npos)
            if (fs::exists(out / "SFX" / (key + ".wav")))
                guns.push_back(Wave::Read(out / "SFX" / (key + ".wav")));
    // Without a gun or the battle music's .wav there is nothing to compare, and the check passes
    // quietly. This is also the way out when music is switched off, as the path is then empty.
    if (guns.empty() || !fs::exists(music)) return;
    Wave bed = Wave::Read(music);
    std::size_t rate = std::size_t(bed.rate), ch = std::size_t(bed.channels);
    std::size_t frames = std::min(bed.Frames(), rate * 3);
    std::vector<double> crowd(frames, 0.0);
    // A fixed seed gives the same onsets on every run, so the result changes only with the sounds.
    std::uint32_t seed = 12345;
    for (int n = 0; n < CrowdSize; ++n) {
        seed = seed * 1664525u + 1013904223u;
        // Onsets fall from 0.5 s to just under 1.5 s: at 44100 Hz, frames 22050 to 66149. The
        // shift drops the low bits, which vary least in this kind of generator.
        std::size_t onset = rate / 2 + std::size_t(seed >> 8) % rate;
        const Wave& gun = guns[std::size_t(n) % guns.size()];
        // Each gun sample takes one frame, so the guns are read as mono at the music's rate.
        // Whatever rings past the three-second window is cut.
        for (std::size_t i = 0; i < gun.samples.size() && onset + i < frames; ++i)
            crowd[onset + i] += gun.samples[i];
    }
    double peak = 0, crowdPower = 0, musicPower = 0;
    // Power is summed only over the second in which the guns start, while the peak is taken over
    // the whole window.
    std::size_t from = rate / 2, to = std::min(frames, rate * 3 / 2);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < ch; ++c) {
            double m = bed.samples[f * ch + c];
            peak = std::max(peak, std::fabs(m + crowd[f]));
            if (f >= from && f < to) crowdPower += crowd[f] * crowd[f], musicPower += m * m;
        }
    double crowdDb = ToDb(std::sqrt(crowdPower / double((to - from) * ch)));
    double musicDb = ToDb(std::sqrt(musicPower / double((to - from) * ch)));
    std::printf("sounds: %d guns at once over the battle music: peak %s dBFS, guns %s dB, music %s dB RMS\n",
                CrowdSize, Fixed(ToDb(peak)).c_str(), Fixed(crowdDb).c_str(), Fixed(musicDb).c_str());
    if (peak >= 1.0) problems.Add("mix: forty guns at once clip (peak " + Fixed(ToDb(peak)) + " dBFS)");
    // Guns at -8 dB over music at -21 dB are 13 dB above it and are reported; at -10 dB they pass.
    if (crowdDb > musicDb + 12)
        problems.Add("mix: forty guns at once drown the music (" + Fixed(crowdDb - musicDb) + " dB over it)");
}

} // namespace

std::vector<std::string> SoundBaker::Bake() {
    Problems problems;
    std::vector<std::function<void()>> jobs;
    fs::path sfxSource = options.source / "SFX";
    EffectRecipes recipes;
    try {
        recipes = EffectRecipes::Read(sfxSource);
    } catch (const std::exception& e) {
        return {std::string("SFX: ") + e.what()};
    }
    // One time stands for all recipe files, so a change to any of them renders every recipe effect
    // again.
    auto recipeTime = Newest(recipes.files);
    std::set<std::string> known(options.keys.begin(), options.keys.end());
    for (auto& [key, effect] : recipes.effects)
        if (!known.count(key))
            problems.Add("SFX/" + key + ": no effect key of that name (" + effect.where + ")");
    for (auto& key : options.keys) {
        fs::path made = sfxSource / (key + ".wav"), wav = options.out / "SFX" / (key + ".wav");
        auto it = recipes.effects.find(key);
        if (it == recipes.effects.end()) {
            if (!fs::exists(made)) {
                problems.Add("SFX/" + key + ": no sound for this key");
                continue;
            }
            // A recorded file is not rendered, only judged, and that on every bake. The path and
            // key are copied because the job runs after this loop has moved on.
            jobs.push_back([made, key, &problems] {
                try {
                    problems.Add(Judge("SFX/" + key, Wave::Read(made).Measure()));
                } catch (const std::exception& e) {
                    problems.Add("SFX/" + key + ": " + e.what());
                }
            });
            continue;
        }
        if (fs::exists(made)) problems.Add("SFX/" + key + ": has both a recipe and a recorded file");
        // Listed before the time check, so that skipped outputs reach the caller's list too.
        outputs.push_back(wav);
        if (UpToDate(wav, recipeTime)) continue;
        ++rendered;
        // The pointer stays valid because the recipes are not changed after reading and outlive
        // the workers.
        const Effect* effect = &it->second;
        jobs.push_back([effect, &recipes, wav, &problems] { BakeEffect(*effect, recipes, wav, problems); });
    }

    std::vector<Track> tracks;
    fs::path battleMusic;
    if (options.music) {
        std::vector<std::string> listProblems;
        tracks = ReadTracks(options.source / "Music.txt", listProblems);
        for (auto& p : listProblems)
            problems.Add(p);
        std::set<std::string> listed;
        for (auto& track : tracks) {
            listed.insert(track.name);
            fs::path abc = options.source / "BGM" / (track.name + ".abc");
            fs::path ogg = options.out / "BGM" / (track.name + ".ogg");
            // The first listed track with the scene "Battle" wins; later ones are ignored here.
            if (battleMusic.empty() && std::count(track.scenes.begin(), track.scenes.end(), "Battle"))
                battleMusic = options.work / "BGM" / (track.name + ".wav");
            if (!fs::exists(abc)) {
                problems.Add("BGM/" + track.name + ": no score " + abc.filename().string());
                continue;
            }
            outputs.push_back(ogg);
            if (UpToDate(ogg, fs::last_write_time(abc))) continue;
            ++rendered;
            fs::path work = options.work / "BGM";
            jobs.push_back(
                [track, abc, ogg, work, &problems] { BakeTrack(track, abc, ogg, work, problems); });
        }
        if (fs::is_directory(options.source / "BGM"))
            for (auto& e : fs::directory_iterator(options.source / "BGM"))
                if (e.path().extension() == ".abc" && !listed.count(e.path().stem().string()))
                    problems.Add("BGM/" + e.path().filename().string() + ": a score that no track plays");
    }

    // The long jobs (the scores) were queued last; start them first.
    std::reverse(jobs.begin(), jobs.end());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(1, options.jobs); ++w)
        workers.emplace_back([&] {
            // The atomic counter hands each index to one worker, and a worker ends when its index
            // passes the last job. The queue must not change from here on.
            for (std::size_t i; (i = next++) < jobs.size();)
                jobs[i]();
        });
    // The crowd check reads files these jobs write, and Take does not lock, so both have to wait
    // for the join.
    for (auto& t : workers)
        t.join();
    try {
        CheckCrowd(options.out, battleMusic, options.keys, problems);
    } catch (const std::exception& e) {
        problems.Add(std::string("mix: ") + e.what());
    }
    return problems.Take();
}

int BakeSounds(const fs::path& source, const fs::path& out, std::vector<fs::path>* outputs) {
    auto started = std::chrono::steady_clock::now();
    SoundBakeOptions options;
    options.source = source;
    options.out = out;
    // Two levels up keeps scratch files out of the baked folder: build/release/assets/Sounds gives
    // build/release/sound-work.
    options.work = out.parent_path().parent_path() / "sound-work";
    // Every key of the game's sound enumeration needs a sound: the list is the enumeration's own.
    for (auto& m : data::EnumInfo<data::SFXKeyEnumData>::Members())
        options.keys.emplace_back(m.name);
    const char* jobs = std::getenv("KV_JOBS");
    // KV_JOBS without a leading number reads as 0 and becomes 1. Otherwise up to eight threads are
    // used; an unknown core count gives 0, which Bake raises to one.
    options.jobs =
        jobs ? std::max(1, std::atoi(jobs)) : int(std::min(8u, std::thread::hardware_concurrency()));
    SoundBaker baker(options);
    auto problems = baker.Bake();
    if (outputs) outputs->insert(outputs->end(), baker.outputs.begin(), baker.outputs.end());
    for (auto& p : problems)
        std::fprintf(stderr, "bake: %s\n", p.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("sounds: %d made, the rest up to date, %.1f s\n", baker.rendered, seconds);
    return problems.empty() ? 0 : 1;
}
