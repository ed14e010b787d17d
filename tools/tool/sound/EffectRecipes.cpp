/*
 * Turns line-based recipe text into families and effects in two stages. The first walks the files
 * line by line with a pointer to the open family as its state: while it is set, lines are layers
 * or post settings; otherwise they start a family or describe a sound. Sounds wait in a list until
 * the last file is read, and the second stage then resolves their family names. So a sound may use
 * a family that stands further down or in a later file.
 */
#include "sound/EffectRecipes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sound {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Splits at the first '=', so the value may itself contain one or be empty, while an empty name is
// refused. A name given again replaces its earlier value.
bool ReadSetting(const std::string& word, Settings& into) {
    auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    into[word.substr(0, eq)] = word.substr(eq + 1);
    return true;
}

} // namespace

EffectRecipes EffectRecipes::Read(const std::filesystem::path& folder) {
    EffectRecipes recipes;
    if (std::filesystem::is_directory(folder))
        for (auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".sfx") recipes.files.push_back(e.path());
    // Directory order is unspecified; sorting makes it repeatable which of two clashing entries is
    // reported as the duplicate.
    std::sort(recipes.files.begin(), recipes.files.end());
    std::vector<Effect> pending;
    for (auto& file : recipes.files) {
        std::ifstream in(file);
        std::string line;
        int number = 0;
        // Points into the families map, whose elements stay in place when others are inserted.
        Family* open = nullptr;
        while (std::getline(in, line)) {
            ++number;
            std::string where = file.filename().string();
            where.append(":").append(std::to_string(number));
            auto fail = [&](const std::string& why) {
                std::string text = where;
                return std::runtime_error(text.append(": ").append(why));
            };
            auto words = Words(line);
            if (words.empty()) continue;
            if (open) {
                if (words[0] == "end") {
                    if (open->layers.empty()) throw fail("family " + open->name + " has no layer");
                    open = nullptr;
                    continue;
                }
                if (words[0] == "post") {
                    for (std::size_t i = 1; i < words.size(); ++i)
                        if (!ReadSetting(words[i], open->post))
                            throw fail("expected name=value: " + words[i]);
                    continue;
                }
                if (words.size() < 2) throw fail("a layer needs a role and a wave");
                // The wave name is stored unchecked; RenderLayer refuses an unknown one.
                Layer layer{words[0], words[1], {}};
                for (std::size_t i = 2; i < words.size(); ++i)
                    if (!ReadSetting(words[i], layer.settings))
                        throw fail("expected name=value: " + words[i]);
                open->layers.push_back(std::move(layer));
                continue;
            }
            if (words[0] == "family" && words.size() == 2) {
                if (recipes.families.count(words[1])) throw fail("family " + words[1] + " given twice");
                open = &recipes.families[words[1]];
                open->name = words[1];
                continue;
            }
            if (words[0] == "sound" && words.size() >= 3) {
                Effect effect{words[1], {}, {}, where};
                for (std::size_t i = 2; i < words.size(); ++i) {
                    if (words[i] == "+") continue;
                    // A family name is expected right after the key and after a "+". In "sound K
                    // rifle pitch=1.1 + shell at=0.05", rifle and shell open voices, and a setting
                    // goes to the voice opened last.
                    if (i == 2 || words[i - 1] == "+") {
                        effect.voices.push_back({words[i], {}});
                        continue;
                    }
                    if (!ReadSetting(words[i], effect.voices.back().settings))
                        throw fail("expected name=value: " + words[i]);
                }
                // level may stand behind any voice but concerns the whole sound; if several voices
                // carry it, the last one wins.
                for (auto& voice : effect.voices)
                    if (voice.settings.count("level")) effect.settings["level"] = voice.settings.at("level");
                pending.push_back(std::move(effect));
                continue;
            }
            throw fail("expected 'family NAME', 'sound KEY FAMILY ...' or a comment");
        }
        // Checked at the end of each file, so a family cannot run on into the next one.
        if (open)
            throw std::runtime_error(file.filename().string() + ": family " + open->name + " lacks 'end'");
    }
    for (auto& effect : pending) {
        for (auto& voice : effect.voices)
            if (!recipes.families.count(voice.family))
                throw std::runtime_error(effect.where + ": unknown family " + voice.family);
        if (recipes.effects.count(effect.key))
            throw std::runtime_error(effect.where + ": sound " + effect.key + " given twice");
        recipes.effects[effect.key] = effect;
    }
    return recipes;
}

} // namespace sound
