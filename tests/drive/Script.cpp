/*
 * Turns the text of a script into a list of commands and checks the form of each before any of
 * them is run, so a slip in the last line shows up at the start. Parse goes through the text line
 * by line, Split cuts a line into words, and CheckArguments compares the words after the verb with
 * what that verb takes. The first fault ends the parsing with a message that names the line; the
 * commands read until then stay in the result, so a caller has to look at the error first.
 */
#include "drive/Script.h"

#include <algorithm>
#include <cstdio>

#include <charconv>
#include <map>

namespace drive {
namespace {

// The whole word has to be a number: "12s" fails because parsing stops before the "s", and an
// empty word or "+5" fails outright. "-3" and "0.5" pass, so a command that wants no negative
// value tests for that itself.
bool IsNumber(const std::string& s) {
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size();
}

// What each command takes after its verb; the check says why a line is wrong, or nothing.
std::string CheckArguments(const Command& c) {
    const auto& a = c.args;
    auto count = [&](size_t n, const char* form) {
        return a.size() == n ? std::string() : std::string("expected: ") + form;
    };
    if (c.verb == "wait") {
        // The order matters: the count guards a[0], and IsNumber guards stof, which throws on a
        // word that is no number.
        if (a.size() != 1 || !IsNumber(a[0]) || std::stof(a[0]) < 0) return "expected: wait SECONDS";
        return {};
    }
    if (c.verb == "until") {
        // The form with three words is let through first, since the test below demands exactly
        // two.
        if (a.size() == 3 && a[0] == "state") return {};
        if (a.size() != 2 || (a[0] != "scene" && a[0] != "shown" && a[0] != "hidden"))
            return "expected: until scene NAME | until shown|hidden PATH | until state PATH STATE";
        return {};
    }
    if (c.verb == "tap" || c.verb == "press" || c.verb == "release")
        return count(1, "tap|press|release PATH");
    if (c.verb == "drag") {
        if (a.size() != 3 || !IsNumber(a[1]) || !IsNumber(a[2])) return "expected: drag PATH DX DY";
        return {};
    }
    if (c.verb == "key") return count(1, "key NAME");
    if (c.verb == "type") return count(1, "type TEXT");
    // More than three words are allowed, so a value with spaces may stand unquoted; it stays split
    // into several arguments, as Parse joins only those of `type` and `expect text`.
    if (c.verb == "set") return a.size() >= 3 ? std::string() : "expected: set PATH Type.field VALUE";
    if (c.verb == "call" || c.verb == "refuse")
        return a.size() == 2 || a.size() == 3 ? std::string()
                                              : "expected: call|refuse PATH Type.Operation [ARG]";
    // Each line accepts one form, and whatever matches none falls through to the shared message. A
    // known kind with the wrong number of words, such as `expect shown` without a path, ends there
    // too.
    if (c.verb == "expect") {
        if (a.size() >= 4 && a[0] == "field") return {};
        if (a.size() == 2 && (a[0] == "shown" || a[0] == "hidden" || a[0] == "covered" || a[0] == "unseen"))
            return {};
        if (a.size() == 3 && a[0] == "text") return {};
        if (a.size() == 2 && (a[0] == "file" || a[0] == "nofile")) return {};
        if (a.size() == 3 && a[0] == "value" && IsNumber(a[2])) return {};
        if (a.size() == 2 && a[0] == "music" && IsNumber(a[1])) return {};
        if (a.size() == 2 && a[0] == "items" && IsNumber(a[1])) return {};
        if (a.size() == 2 && a[0] == "playing") return {};
        if (a.size() == 3 && a[0] == "numbers" && a[1] == "apart" && IsNumber(a[2])) return {};
        return "expected: expect shown|hidden|covered|unseen PATH | expect text PATH TEXT | expect "
               "file|nofile FILE | expect value PATH NUMBER | expect field PATH Type.field VALUE | "
               "expect music VOLUME | expect items COUNT | expect playing CLIP | expect numbers apart LEAST";
    }
    if (c.verb == "defeat") {
        if (a.size() != 1 || (a[0] != "base" && a[0] != "boss")) return "expected: defeat base|boss";
        return {};
    }
    if (c.verb == "battle") {
        // "is" is not a number, so `battle is STATE` cannot be mistaken for a stage.
        if (a.size() == 1 && IsNumber(a[0])) return {};
        if (a.size() == 2 && IsNumber(a[0]) && a[1] == "food") return {};
        if (a.size() == 2 && a[0] == "is") return {};
        return "expected: battle STAGE_ID [food] | battle is STATE";
    }
    if (c.verb == "duel") {
        if (a.size() == 3 && a[0] == "enter" && IsNumber(a[1]) && IsNumber(a[2])) return {};
        if (a.size() == 2 && a[0] == "fire" && (a[1] == "hit" || a[1] == "miss" || a[1] == "edge")) return {};
        if (a.size() == 2 && a[0] == "accuracy" && IsNumber(a[1])) return {};
        if (a.size() == 2 && a[0] == "adcoins" && IsNumber(a[1])) return {};
        return "expected: duel enter STAGE_ID LAYOUT | duel fire hit|miss|edge | duel accuracy CHANCE | duel "
               "adcoins COUNT";
        return {};
    }
    if (c.verb == "autoplay") {
        if (a.empty() || (a.size() == 1 && IsNumber(a[0]))) return {};
        return "expected: autoplay [SECONDS]";
    }
    if (c.verb == "clock") {
        if (a.size() == 1 && IsNumber(a[0])) return {};
        return "expected: clock SECONDS";
    }
    if (c.verb == "result") {
        static const char* states[] = {"battle", "pause", "victory", "empty", "defeat", "advert"};
        // a[0] is a std::string, so the comparison with the entries is by text and not by pointer.
        if (a.size() == 1 && std::find(std::begin(states), std::end(states), a[0]) != std::end(states))
            return {};
        return "expected: result battle|pause|victory|empty|defeat|advert";
    }
    if (c.verb == "loot" || c.verb == "own") {
        if (a.size() != 2 || !IsNumber(a[0]) || !IsNumber(a[1]))
            return c.verb == "loot" ? "expected: loot SLOT ITEM_ID" : "expected: own ITEM_ID COUNT";
        return {};
    }
    if (c.verb == "given") {
        if (a.size() != 1 || (a[0] != "recruit" && a[0] != "veteran" && a[0] != "drill"))
            return "expected: given recruit|veteran|drill";
        return {};
    }
    if (c.verb == "seed") {
        if (a.size() != 1 || !IsNumber(a[0])) return "expected: seed NUMBER";
        return {};
    }
    if (c.verb == "scene") return count(1, "scene NAME");
    if (c.verb == "allow")
        return a.size() == 1 && a[0] == "errors" ? std::string() : "expected: allow errors";
    if (c.verb == "remove") return count(1, "remove FILE");
    if (c.verb == "language") {
        if (a.size() != 1 || (a[0] != "en" && a[0] != "kr")) return "expected: language en|kr";
        return {};
    }
    if (c.verb == "date") {
        // Only the number of words is checked here, as the time is optional; the form of the date
        // itself is not looked at.
        if (a.empty() || a.size() > 2) return "expected: date YYYY-MM-DD [HH:MM:SS]";
        return {};
    }
    if (c.verb == "network") {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return "expected: network on|off";
        return {};
    }
    if (c.verb == "sound") {
        // The bus is the last word but one in both forms: "music" is a[0] in `music 0.5` and a[1]
        // in `mute music on`. The size is tested first because a.size() - 2 would wrap around for
        // fewer than two words.
        bool bus = a.size() >= 2 && (a[a.size() - 2] == "music" || a[a.size() - 2] == "effects");
        if (a.size() == 2 && bus && IsNumber(a[1])) return {};
        if (a.size() == 3 && a[0] == "mute" && bus && (a[2] == "on" || a[2] == "off")) return {};
        return "expected: sound music|effects VOLUME | sound mute music|effects on|off";
    }
    if (c.verb == "mark") return count(1, "mark NAME");
    if (c.verb == "give") {
        // Just the mission form has its numbers checked; in the others the last words may be ids
        // or amounts and are only counted.
        if (a.size() == 2 && (a[0] == "boxes" || a[0] == "bars" || a[0] == "supply" || a[0] == "gold" ||
                              a[0] == "rubies" || a[0] == "cleared"))
            return {};
        if (a.size() == 3 && (a[0] == "item" || a[0] == "ally")) return {};
        if (a.size() == 4 && a[0] == "mission" && IsNumber(a[1]) && IsNumber(a[3])) return {};
        return "expected: give boxes N | bars N | supply ID | item ID N | ally UNIT LEVEL | gold N | rubies "
               "N | "
               "cleared STAGE | mission TYPE KEY N";
    }
    if (c.verb == "tree") return count(0, "tree");
    if (c.verb == "draws") return count(0, "draws");
    if (c.verb == "restart") {
        // The folder must be a relative one without "..", so it cannot name a place above where it
        // starts. Emptiness is tested before front(), which is undefined on an empty string; a
        // script can produce one by writing "".
        if (a.size() > 1 ||
            (a.size() == 1 && (a[0].empty() || a[0].find("..") != std::string::npos || a[0].front() == '/')))
            return "expected: restart [FOLDER]";
        return {};
    }
    if (c.verb == "cloud") {
        if (a.size() != 1 || (a[0] != "folder" && a[0] != "dav")) return "expected: cloud folder|dav";
        return {};
    }
    if (c.verb == "chance") {
        static const char* names[] = {"knights", "brotherhood", "raid"};
        if (a.size() == 2 && IsNumber(a[1]) && std::count(std::begin(names), std::end(names), a[0]) > 0)
            return {};
        return "expected: chance knights|brotherhood|raid VALUE";
    }
    if (c.verb == "shot") {
        // The ending is compared as written, so "a.PNG" is refused.
        if (a.size() != 1 || !a[0].ends_with(".png")) return "expected: shot FILE.png";
        return {};
    }
    return "unknown command \"" + c.verb + "\"";
}

} // namespace

// Cuts a line at spaces and tabs. A word that begins with a quote runs to the closing one and may
// hold blanks or be empty; in it a backslash takes the next character as it is, so \" gives a
// quote and \n a plain n. Elsewhere quotes and backslashes are ordinary characters. Returns false
// when a quote stays open, and `words` then holds only the words before it.
bool Script::Split(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // A "#" starts a comment only where a word would begin: `tap A # note` gives two words,
        // while `tap A#1` keeps "A#1" whole.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char ch = line[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                // A backslash that ends the line has nothing to take and stays itself; the quote
                // is then still open and the line is refused.
                if (ch == '\\' && i < line.size()) ch = line[i++];
                word += ch;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

ParseResult Script::Parse(std::string_view text) {
    ParseResult result;
    int number = 0;
    size_t start = 0;
    // For "tap A\nkey b", 11 characters long, the first line ends at 5 and the next starts at 6;
    // no further break is found, so `end` is 11 and `start` becomes 12, which ends the loop. With
    // <= a text that ends in a line break yields one more empty line, which is skipped below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Split does not treat a carriage return as a blank, so with Windows line ends it would
        // stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        start = end + 1;
        std::vector<std::string> words;
        if (!Split(line, words)) {
            result.error = "line " + std::to_string(number) + ": a quote is not closed: " + std::string(line);
            return result;
        }
        // Blank lines and comments give no command but have been counted, so the numbers in
        // messages match the file.
        if (words.empty()) continue;
        Command c;
        c.line = number;
        c.text = std::string(line);
        c.verb = words[0];
        c.args.assign(words.begin() + 1, words.end());
        // The text of `type` and `expect text` may run on unquoted to the end of the line.
        if (c.verb == "type" && c.args.size() > 1) {
            std::string joined;
            for (auto& w : c.args)
                joined += (joined.empty() ? "" : " ") + w;
            c.args = {joined};
        }
        // `expect text PATH a b c` has five arguments, of which the last three become "a b c".
        // This has to come before the check, which wants exactly three.
        if (c.verb == "expect" && c.args.size() > 3 && c.args[0] == "text") {
            std::string joined;
            for (size_t i = 2; i < c.args.size(); ++i)
                joined += (joined.empty() ? "" : " ") + c.args[i];
            c.args.resize(2);
            c.args.push_back(joined);
        }
        if (auto problem = CheckArguments(c); !problem.empty()) {
            result.error = "line " + std::to_string(number) + ": " + c.text + ": " + problem;
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

} // namespace drive
