#pragma once
/// Script: the commands of a journey, one a line, `#` starting a comment. Words are separated by
/// blanks; a word with blanks goes in double quotes (\" and \\ inside). The whole script is read
/// and checked before anything is played, so a typo fails at once with its line.

#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Command {
    int line = 0;     // 1-based line in the script
    std::string text; // the line as written, for failure messages
    std::string verb; // "wait", "tap", "expect", ...
    std::vector<std::string> args;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error; // "line N: ..." when the script is wrong
    bool Ok() const { return error.empty(); }
};

class Script {
public:
    static ParseResult Parse(std::string_view text);
    /// Splits a line into words; false when a quote is left open.
    static bool Split(std::string_view line, std::vector<std::string>& words);
};

} // namespace drive
