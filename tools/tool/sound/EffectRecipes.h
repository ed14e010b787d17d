#pragma once
/// The effect recipes: families of layered voices (a rifle, a cannon, a coin) and the sounds
/// made from them, read from the text files in the sound sources.
///
///   family rifle                       a family: one line per layer, then "end"
///     attack noise a=0.001 decay=0.02 hp=2500
///     body   noise decay=0.12 bp=1400>500 q=0.8 drive=3
///     post   room=0.4/0.2              the whole family's room and echo
///   end
///   sound InfantryRifleFire rifle pitch=1.1 + shell at=0.05 db=-6
///
/// A sound mixes one or more families ("+" between them), each bent by its own settings:
/// pitch, tone, len, at, db, repeat=N/interval, jitter, drop=role, room, echo, and
/// role.setting=value to change one layer; level=dB (anywhere on the line) moves the whole sound.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sound {

using Settings = std::map<std::string, std::string>;

struct Layer {
    std::string role; // attack, body, tail or any other name a family gives a part
    std::string wave; // sine, tri, saw, square, noise, pink, brown, fm
    Settings settings;
};

struct Family {
    std::string name;
    std::vector<Layer> layers;
    Settings post;
};

struct Voice {
    std::string family;
    Settings settings;
};

struct Effect {
    std::string key;
    std::vector<Voice> voices;
    Settings settings; // what concerns the whole sound: level= (dB from the common loudness)
    std::string where; // file:line, for messages
};

class EffectRecipes {
public:
    /// Reads every *.sfx file of the folder. Throws std::runtime_error with file and line on a
    /// malformed line, an unknown family or a sound given twice.
    static EffectRecipes Read(const std::filesystem::path& folder);

    std::map<std::string, Family> families;
    std::map<std::string, Effect> effects;
    std::vector<std::filesystem::path> files;
};

} // namespace sound
