/*
 * Renders an effect by summing from the inside out: notes into a layer, layers into a shot,
 * repeated shots into a voice, voices into the final mono buffer. RenderEffect hashes the key into
 * a seed and passes a shifted seed down to each voice, which derives further seeds for its layers,
 * repeats and notes. Settings stay text until Reading parses them at the point of use, so a bad
 * value shows up while rendering. Buffers grow as parts are added, and samples stay doubles
 * without a limit until the wave is filled. Loudness and ceiling are separate steps for the
 * caller, and level= is not applied here.
 */
#include "sound/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace sound {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rate = EffectRate;

class Noise {
public:
    // Callers derive seeds by adding offsets to one another; the multiplication spreads such close
    // seeds over the whole state.
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    // After the xorshift steps, the top 53 bits divided by 2^52 lie from 0 to just under 2; taking
    // off 1 gives -1 up to just under 1.
    double White() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state >> 11) / double(1ull << 52) - 1.0;
    }
    double Unit() { return 0.5 * (White() + 1.0); }

private:
    std::uint64_t state;
};

// Computed by hand because std::hash may differ between libraries, which would change the noise of
// each sound. The unsigned char keeps bytes above 127 from being sign-extended.
std::uint64_t Hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

/// Reads the settings of one layer; a bad number names the setting.
struct Reading {
    const Settings& s;
    const std::string& where;
    double Num(const std::string& name, double fallback) const {
        auto it = s.find(name);
        if (it == s.end()) return fallback;
        try {
            std::size_t used = 0;
            double v = std::stod(it->second, &used);
            // stod stops at the first character it cannot use, so "0.5x" would pass as 0.5 without
            // this comparison. Its own exceptions, for empty or out-of-range text, end in the same
            // message below.
            if (used == it->second.size()) return v;
        } catch (const std::exception&) {
        }
        throw std::runtime_error(where + ": " + name + "=" + it->second + " is not a number");
    }
    bool Has(const std::string& name) const { return s.count(name) > 0; }
    /// "a>b" glides from a to b; a lone value holds still.
    std::pair<double, double> Sweep(const std::string& name, double fallback) const {
        auto it = s.find(name);
        if (it == s.end()) return {fallback, fallback};
        auto gt = it->second.find('>');
        // Each half is wrapped in a one-entry map under the same name, so that Num parses it and
        // its error still names the setting.
        Settings one{{name, it->second.substr(0, gt)}};
        double a = Reading{one, where}.Num(name, fallback);
        if (gt == std::string::npos) return {a, a};
        Settings two{{name, it->second.substr(gt + 1)}};
        return {a, Reading{two, where}.Num(name, fallback)};
    }
    std::vector<double> List(const std::string& name, char sep) const {
        std::vector<double> values;
        auto it = s.find(name);
        if (it == s.end()) return values;
        std::stringstream in(it->second);
        for (std::string part; std::getline(in, part, sep);) {
            Settings one{{name, part}};
            values.push_back(Reading{one, where}.Num(name, 0));
        }
        return values;
    }
};

// Moves by equal ratios when both ends are positive, which the ear hears as an even glide: halfway
// from 1400 to 500 is about 837, not 950. With a zero or negative end the ratio makes no sense and
// the path is linear. Past the given time the end value holds, and a time of zero or less starts
// there.
double Glide(std::pair<double, double> sweep, double t, double over) {
    double k = over <= 0 ? 1 : std::min(t / over, 1.0);
    if (sweep.first > 0 && sweep.second > 0) return sweep.first * std::pow(sweep.second / sweep.first, k);
    return sweep.first + (sweep.second - sweep.first) * k;
}

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Sets low-pass, high-pass or, for any other kind, band-pass coefficients, already divided by
    // the leading denominator term. The frequency is kept between 20 and 19845 Hz, below half the
    // sample rate. The sample history is left alone, so a sweep can call this in mid-sound without
    // restarting the filter.
    void Set(char kind, double freq, double q) {
        freq = std::clamp(freq, 20.0, Rate * 0.45);
        double w = 2 * Pi * freq / Rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        double n0, n1, n2;
        if (kind == 'l')
            n0 = (1 - c) / 2, n1 = 1 - c, n2 = (1 - c) / 2;
        else if (kind == 'h')
            n0 = (1 + c) / 2, n1 = -(1 + c), n2 = (1 + c) / 2;
        else
            n0 = alpha, n1 = 0, n2 = -alpha;
        double d0 = 1 + alpha;
        b0 = n0 / d0, b1 = n1 / d0, b2 = n2 / d0, a1 = -2 * c / d0, a2 = (1 - alpha) / d0;
    }
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be moved before the newer ones overwrite them.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

struct Scale {
    double pitch = 1, tone = 1, len = 1;
};

// Adds one note of one layer onto out, lengthening it where needed. A note passes through
// oscillator or noise, envelope, tremolo, filters and drive, in that order. Times are stretched by
// len, while pitch moves both the oscillator and the filters; noteRatio moves the oscillator
// alone.
void RenderLayer(const Layer& layer, const Settings& settings, const Scale& scale, double noteRatio,
                 double start, std::uint64_t seed, const std::string& where, std::vector<double>& out) {
    Reading r{settings, where};
    double at = start + r.Num("at", 0) * scale.len;
    // The floors on attack and decay keep the envelope from dividing by zero and soften the clicks
    // of very short settings. With a=0.001, decay=0.02 and len 1, the layer lasts 0.021 s, or 926
    // samples.
    double attack = std::max(r.Num("a", 0.002) * scale.len, 0.0005);
    double hold = r.Num("hold", 0) * scale.len;
    double decay = std::max(r.Num("decay", 0.1) * scale.len, 0.002);
    double total = attack + hold + decay;
    double glide = r.Has("glide") ? r.Num("glide", 0) * scale.len : total;
    double sweepTime = r.Has("sweep") ? r.Num("sweep", 0) * scale.len : total;
    auto freq = r.Sweep("f", 440);
    double ratio = scale.pitch * noteRatio;
    double filterScale = scale.pitch * scale.tone;
    double q = r.Num("q", 0.707), drive = r.Num("drive", 0), gain = r.Num("gain", 1);
    double duty = r.Num("duty", 0.5), fmRatio = r.Num("ratio", 1.4), fmIndex = r.Num("index", 2);
    double grain = r.Num("grain", 0);
    auto vib = r.List("vib", '/'), trem = r.List("trem", '/');
    struct Stage {
        char kind;
        std::pair<double, double> sweep;
        Biquad biquad;
    };
    std::vector<Stage> stages;
    // This list fixes the filter order: high-pass, low-pass, band-pass, however the recipe line
    // arranges them. The three share one q.
    for (auto [name, kind] : {std::pair{"hp", 'h'}, {"lp", 'l'}, {"bp", 'b'}})
        if (r.Has(name)) stages.push_back({kind, r.Sweep(name, 1000), {}});
    const std::string& w = layer.wave;
    if (w != "sine" && w != "tri" && w != "saw" && w != "square" && w != "noise" && w != "pink" &&
        w != "brown" && w != "fm")
        throw std::runtime_error(where + ": unknown wave " + w);

    Noise noise(seed);
    // The first draw sets the starting phase, so drawing anything before it would change the sound
    // of every recipe.
    double phase = noise.Unit(), modPhase = 0, pinkB[3] = {0, 0, 0}, brown = 0, crackle = 0;
    std::size_t first = std::size_t(std::max(at, 0.0) * Rate);
    std::size_t count = std::size_t(total * Rate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / Rate;
        // The factor -6.91 is close to ln(0.001), so the tail has fallen by 60 dB when decay ends
        // and can be cut there.
        double env = t < attack          ? t / attack
                     : t < attack + hold ? 1.0
                                         : std::exp(-6.91 * (t - attack - hold) / decay);
        double f = Glide(freq, t, glide) * ratio;
        // vib is rate/depth with the depth in semitones: 6/0.5 sways six times a second, up to a
        // factor of 2^(0.5/12), about 1.029.
        if (vib.size() == 2) f *= std::pow(2.0, vib[1] / 12 * std::sin(2 * Pi * vib[0] * t));
        double x = 0;
        if (w == "sine")
            x = std::sin(2 * Pi * phase);
        else if (w == "tri")
            x = 4 * std::fabs(phase - 0.5) - 1;
        else if (w == "saw")
            x = 2 * phase - 1;
        else if (w == "square")
            x = phase < duty ? 0.8 : -0.8;
        else if (w == "fm")
            x = std::sin(2 * Pi * phase + fmIndex * env * std::sin(2 * Pi * modPhase));
        else {
            double white = noise.White();
            if (w == "noise")
                x = white;
            else if (w == "pink") {
                pinkB[0] = 0.99765 * pinkB[0] + white * 0.0990460;
                pinkB[1] = 0.96300 * pinkB[1] + white * 0.2965164;
                pinkB[2] = 0.57000 * pinkB[2] + white * 1.0526913;
                x = (pinkB[0] + pinkB[1] + pinkB[2] + white * 0.1848) * 0.3;
            } else {
                brown = std::clamp(brown + white * 0.06, -1.0, 1.0) * 0.998;
                x = brown * 2.5;
            }
            if (grain > 0) {
                // grain is the average number of crackles a second, as each sample has a chance of
                // grain/Rate to start one. A crackle starts between 0.4 and 1 and halves in about
                // 200 samples, or 4.5 ms. Before the first one the layer is silent.
                if (noise.Unit() < grain / Rate) crackle = 0.4 + 0.6 * noise.Unit();
                crackle *= 0.9965;
                x *= crackle;
            }
        }
        phase += f / Rate;
        // Keeping just the fraction holds the phase in 0 to 1, which the tri, saw and square
        // formulas rely on.
        phase -= std::floor(phase);
        modPhase += f * fmRatio / Rate;
        modPhase -= std::floor(modPhase);
        x *= env;
        if (trem.size() == 2) x *= 1 - trem[1] * (0.5 + 0.5 * std::sin(2 * Pi * trem[0] * t));
        for (auto& stage : stages) {
            // Coefficients are renewed every 32 samples, about 0.7 ms, to save the trigonometry.
            // Sample 0 is included, so a stage is set before it first runs.
            if (i % 32 == 0) stage.biquad.Set(stage.kind, Glide(stage.sweep, t, sweepTime) * filterScale, q);
            x = stage.biquad.Run(x);
        }
        // Dividing by tanh(drive) keeps full scale at full scale while lifting quiet parts: with
        // drive=3, an input of 0.2 becomes about 0.54.
        if (drive > 0) x = std::tanh(drive * x) / std::tanh(drive);
        out[first + i] += gain * x;
    }
}

/// A small room: four damped combs into two all-passes, for tails that sit in a space.
void Room(std::vector<double>& s, double size, double mix) {
    if (size <= 0 || mix <= 0) return;
    // The buffer is lengthened first so that the reverb can ring out: size 0.4 adds 1.1 s.
    // RenderEffect later trims what stays inaudible.
    std::size_t tail = std::size_t((0.3 + size * 2.0) * Rate);
    s.resize(s.size() + tail, 0.0);
    const int combLength[4] = {1116, 1188, 1277, 1356};
    const int passLength[2] = {556, 441};
    double feedback = 0.70 + 0.26 * std::clamp(size, 0.0, 1.0), damp = 0.35;
    std::vector<double> wet(s.size(), 0.0);
    for (int c = 0; c < 4; ++c) {
        std::vector<double> line(std::size_t(combLength[c]), 0.0);
        double low = 0;
        std::size_t k = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double y = line[k];
            // A one-pole low-pass inside the feedback loop makes high tones die away sooner than
            // low ones.
            low = y * (1 - damp) + low * damp;
            line[k] = s[i] + low * feedback;
            wet[i] += y * 0.25;
            k = (k + 1) % line.size();
        }
    }
    for (int p = 0; p < 2; ++p) {
        std::vector<double> line(std::size_t(passLength[p]), 0.0);
        std::size_t k = 0;
        for (double& x : wet) {
            double b = line[k];
            // The delay line must take the input before x is overwritten with the output in place.
            line[k] = x + b * 0.5;
            x = b - x;
            k = (k + 1) % line.size();
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = s[i] * (1 - mix * 0.5) + wet[i] * mix;
}

void Echo(std::vector<double>& s, double delay, double feedback, double mix) {
    if (delay <= 0 || mix <= 0) return;
    std::size_t d = std::max<std::size_t>(1, std::size_t(delay * Rate));
    // Counts the passes until the feedback has fallen to 0.001, to size the tail: 0.5 needs about
    // 10, so a 0.1 s delay adds about one second. The clamp keeps the logarithm away from zero and
    // the tail finite.
    double repeats = std::log(0.001) / std::log(std::clamp(feedback, 0.05, 0.9));
    s.resize(s.size() + std::size_t(double(d) * repeats), 0.0);
    std::vector<double> wet(s.size(), 0.0);
    // Works from the dry signal and its own earlier output, so s must stay unmixed until this loop
    // is done.
    for (std::size_t i = d; i < s.size(); ++i)
        wet[i] = (s[i - d] + wet[i - d] * feedback);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += wet[i] * mix;
}

// Lays the voice's role settings over those of the layer: with prefix "body.", "body.decay"
// replaces "decay". Keys without the prefix, such as pitch, are left out.
Settings Merge(const Settings& base, const Settings& voice, const std::string& prefix) {
    Settings merged = base;
    for (auto& [k, v] : voice)
        if (k.size() > prefix.size() && k.compare(0, prefix.size(), prefix) == 0)
            merged[k.substr(prefix.size())] = v;
    return merged;
}

std::vector<double> RenderVoice(const Effect& effect, const Voice& voice, const Family& family,
                                std::uint64_t seed) {
    Reading r{voice.settings, effect.where};
    Scale scale{r.Num("pitch", 1), r.Num("tone", 1), r.Num("len", 1)};
    auto repeat = r.List("repeat", '/');
    int times = repeat.empty() ? 1 : std::max(1, int(repeat[0]));
    double interval = repeat.size() > 1 ? repeat[1] * scale.len : 0.1;
    double jitter = r.Num("jitter", 0.03);
    // Commas around both the list and the role make it a whole-word match, so dropping "tail" does
    // not drop "detail".
    std::string dropped = "," + (voice.settings.count("drop") ? voice.settings.at("drop") : "") + ",";
    Noise vary(seed ^ 0xA5A5);
    std::vector<double> mix;
    for (int n = 0; n < times; ++n) {
        Scale one = scale;
        double level = 1;
        // The first shot stays exact. Later ones vary in pitch by up to jitter either way and lose
        // up to twice jitter in level, 6 % at the default 0.03.
        if (n > 0) {
            one.pitch *= 1 + jitter * vary.White();
            level = 1 - 0.5 * jitter * 4 * vary.Unit();
        }
        std::vector<double> shot;
        for (std::size_t l = 0; l < family.layers.size(); ++l) {
            const Layer& layer = family.layers[l];
            if (dropped.find("," + layer.role + ",") != std::string::npos) continue;
            Settings settings = Merge(layer.settings, voice.settings, layer.role + ".");
            Reading lr{settings, effect.where};
            auto notes = lr.List("notes", ',');
            if (notes.empty()) notes.push_back(0);
            double step = lr.Num("step", 0.08) * one.len;
            // notes are semitone offsets played step seconds apart: "0,4,7" starts at 0, 0.08 and
            // 0.16 s by default, with ratios of about 1, 1.26 and 1.5.
            for (std::size_t k = 0; k < notes.size(); ++k)
                RenderLayer(layer, settings, one, std::pow(2.0, notes[k] / 12), double(k) * step,
                            seed + l * 7919 + std::size_t(n) * 104729 + k * 31, effect.where, shot);
        }
        std::size_t offset = std::size_t(double(n) * interval * Rate);
        if (mix.size() < offset + shot.size()) mix.resize(offset + shot.size(), 0.0);
        for (std::size_t i = 0; i < shot.size(); ++i)
            mix[offset + i] += shot[i] * level;
    }
    Settings post = family.post;
    // The voice's value replaces the family's as a whole. As room needs two numbers and echo
    // three, a plain "room=0" switches the family's room off.
    for (const char* k : {"room", "echo"})
        if (voice.settings.count(k)) post[k] = voice.settings.at(k);
    Reading pr{post, effect.where};
    auto room = pr.List("room", '/');
    if (room.size() == 2) Room(mix, room[0], room[1]);
    auto echo = pr.List("echo", '/');
    // Echo runs after the room, so its repeats carry the reverb too.
    if (echo.size() == 3) Echo(mix, echo[0] * scale.len, echo[1], echo[2]);
    double gain = FromDb(r.Num("db", 0));
    for (double& x : mix)
        x *= gain;
    std::size_t start = std::size_t(std::max(0.0, r.Num("at", 0)) * Rate);
    // The voice's start is put in front last, unscaled by len, so the silence skips the room and
    // echo work.
    mix.insert(mix.begin(), start, 0.0);
    return mix;
}

} // namespace

Wave RenderEffect(const Effect& effect, const EffectRecipes& recipes) {
    std::vector<double> mix;
    std::uint64_t seed = Hash(effect.key);
    for (std::size_t v = 0; v < effect.voices.size(); ++v) {
        const Voice& voice = effect.voices[v];
        auto part = RenderVoice(effect, voice, recipes.families.at(voice.family), seed + v * 15485863);
        if (mix.size() < part.size()) mix.resize(part.size(), 0.0);
        for (std::size_t i = 0; i < part.size(); ++i)
            mix[i] += part[i];
    }
    // Trim what is below hearing at the end, then fade the last few milliseconds.
    double peak = 0;
    for (double x : mix)
        peak = std::max(peak, std::fabs(x));
    std::size_t end = mix.size();
    // The limit is relative, about 70 dB below the peak. A silent mix has peak 0, nothing is below
    // that, and its length is kept.
    while (end > 0 && std::fabs(mix[end - 1]) < peak * 3e-4)
        --end;
    mix.resize(end);
    std::size_t fade = std::min<std::size_t>(mix.size(), std::size_t(0.01 * Rate));
    // Counts back from the end, so the last sample becomes exactly 0 and the gain rises over at
    // most 441 samples.
    for (std::size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= double(i) / double(fade);
    Wave wave;
    wave.rate = EffectRate;
    wave.channels = 1;
    wave.samples.assign(mix.begin(), mix.end());
    return wave;
}

void FitLoudness(Wave& wave, double targetDb, double ceilingDb) {
    Level level = wave.Measure();
    // Silence measures -200 dB; lifting it to the target would need an enormous gain, so it is
    // left as it is.
    if (level.loudness <= -150) return;
    wave.Scale(FromDb(targetDb - level.loudness));
    // Must follow the scaling, which moves the peaks.
    SoftCeiling(wave, ceilingDb);
}

void SoftCeiling(Wave& wave, double ceilingDb) {
    double ceiling = FromDb(ceilingDb), knee = ceiling * 0.6;
    for (float& x : wave.samples) {
        double a = std::fabs(x);
        if (a <= knee) continue;
        // The curve leaves the knee with slope 1, so there is no corner. With a ceiling of 1, the
        // knee is 0.6 and a sample of 1.0 becomes about 0.905.
        double bent = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
        x = float(x < 0 ? -bent : bent);
    }
}

} // namespace sound
