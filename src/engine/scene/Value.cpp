/*
 * Converts between text and the engine's numbers, truth values, colours, lists and Value. The
 * typed parsers are strict: they trim, convert, and fail unless the whole text was used.
 * ParseValue instead tries the narrower kinds first and falls back to plain text, leaving the
 * ValueTo functions to convert once the wanted type is known. The Codec members build on the same
 * parsers and write text that they can read back.
 */
#include "engine/scene/Value.h"

#include "engine/core/Random.h"

#include <cctype>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {

// Narrows the half-open range [a, b) from both ends; for blank text the ends meet and the result
// is empty. The casts matter because isspace is undefined for negative char values.
std::string Trim(std::string_view t) {
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1])))
        --b;
    return std::string(t.substr(a, b - a));
}

int ParseInt(std::string_view text) {
    std::string t = Trim(text);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Stopping early counts as failure, so "12px" is refused, as are empty text, a leading "+" and
    // numbers too large for an int.
    if (ec != std::errc() || p != t.data() + t.size()) Fail("bad whole number \"{}\"", t);
    return v;
}

std::int64_t ParseInt64(std::string_view text) {
    std::string t = Trim(text);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) Fail("bad whole number \"{}\"", t);
    return v;
}

float ParseFloat(std::string_view text) {
    std::string t = Trim(text);
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    // strtof on empty text leaves end at the start, which is also the end of the text, so
    // emptiness needs its own test.
    if (t.empty() || end != t.c_str() + t.size()) Fail("bad number \"{}\"", t);
    return v;
}

bool ParseBool(std::string_view text) {
    std::string t = Trim(text);
    if (t == "true" || t == "1" || t == "yes") return true;
    if (t == "false" || t == "0" || t == "no") return false;
    Fail("bad truth value \"{}\"", t);
}

// Spaces and commas separate alike and runs of them collapse: "1,, 2 3" gives 1, 2, 3. Callers
// check the count, since blank text gives an empty list.
std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> out;
    std::string t(text);
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (std::isspace(static_cast<unsigned char>(t[i])) || t[i] == ','))
            ++i;
        size_t j = i;
        while (j < t.size() && !std::isspace(static_cast<unsigned char>(t[j])) && t[j] != ',')
            ++j;
        // Nothing is left between i and j after a trailing separator, and ParseFloat would fail on
        // that empty piece.
        if (j > i) out.push_back(ParseFloat(std::string_view(t).substr(i, j - i)));
        i = j;
    }
    return out;
}

// Unlike ParseFloats, keeps empty entries, so positions hold: "a;;b" gives "a", "", "b", and "a;"
// gives "a", "". Only wholly blank text gives no entries.
std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> out;
    if (Trim(text).empty()) return out;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        out.push_back(Trim(text.substr(start, pos == std::string_view::npos ? text.npos : pos - start)));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return out;
}

Color ParseColor(std::string_view text) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '#') {
        // Reads two digits starting at `at`; the size checks below come before the calls, which
        // keeps it inside the text. "#ff8000" gives 255, 128, 0.
        auto hex = [&](size_t at) {
            int v = 0;
            auto [p, ec] = std::from_chars(t.data() + at, t.data() + at + 2, v, 16);
            if (ec != std::errc() || p != t.data() + at + 2) Fail("bad colour \"{}\"", t);
            return static_cast<uint8_t>(v);
        };
        if (t.size() == 7) return Color::FromBytes(hex(1), hex(3), hex(5));
        if (t.size() == 9) return Color::FromBytes(hex(1), hex(3), hex(5), hex(7));
        Fail("bad colour \"{}\"", t);
    }
    auto f = ParseFloats(t);
    // Three numbers mean an opaque colour.
    if (f.size() == 3) return {f[0], f[1], f[2], 1};
    if (f.size() == 4) return {f[0], f[1], f[2], f[3]};
    Fail("bad colour \"{}\"", t);
}

Value ParseValue(std::string_view text) {
    std::string t = Trim(text);
    if (t.empty()) return std::monostate{};
    if (t == "true") return true;
    if (t == "false") return false;
    int i = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
    // Whole numbers are tried before decimals, so "1" is an int and neither a float nor a bool.
    // "3000000000" does not fit an int and goes on to become a float.
    if (ec == std::errc() && p == t.data() + t.size()) return i;
    char* end = nullptr;
    float f = std::strtof(t.c_str(), &end);
    if (end == t.c_str() + t.size()) return f;
    return t;
}

int ValueToInt(const Value& v) {
    if (auto p = std::get_if<int>(&v)) return *p;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Text gets no such leniency,
    // as ParseInt refuses "2.9".
    if (auto p = std::get_if<float>(&v)) return static_cast<int>(*p);
    if (auto p = std::get_if<bool>(&v)) return *p ? 1 : 0;
    if (auto p = std::get_if<std::string>(&v)) return ParseInt(*p);
    return 0;
}
float ValueToFloat(const Value& v) {
    if (auto p = std::get_if<float>(&v)) return *p;
    if (auto p = std::get_if<int>(&v)) return static_cast<float>(*p);
    if (auto p = std::get_if<std::string>(&v)) return ParseFloat(*p);
    return 0;
}
bool ValueToBool(const Value& v) {
    if (auto p = std::get_if<bool>(&v)) return *p;
    if (auto p = std::get_if<int>(&v)) return *p != 0;
    if (auto p = std::get_if<std::string>(&v)) return ParseBool(*p);
    return false;
}
std::string ValueToString(const Value& v) {
    if (auto p = std::get_if<std::string>(&v)) return *p;
    if (auto p = std::get_if<int>(&v)) return std::to_string(*p);
    if (auto p = std::get_if<float>(&v)) return FormatDecimal(*p);
    if (auto p = std::get_if<bool>(&v)) return *p ? "true" : "false";
    return {};
}

std::string Codec<float>::Format(float v) {
    return FormatDecimal(v);
}
void Codec<Vec2>::Parse(std::string_view t, Vec2& v) {
    auto f = ParseFloats(t);
    Require(f.size() == 2, "expected two numbers, got \"{}\"", t);
    v = {f[0], f[1]};
}
std::string Codec<Vec2>::Format(Vec2 v) {
    return FormatDecimal(v.x) + " " + FormatDecimal(v.y);
}
void Codec<Vec3>::Parse(std::string_view t, Vec3& v) {
    auto f = ParseFloats(t);
    Require(f.size() == 2 || f.size() == 3, "expected two or three numbers, got \"{}\"", t);
    // Two numbers leave z at 0.
    v = {f[0], f[1], f.size() == 3 ? f[2] : 0.0f};
}
std::string Codec<Vec3>::Format(Vec3 v) {
    return FormatDecimal(v.x) + " " + FormatDecimal(v.y) + " " + FormatDecimal(v.z);
}
void Codec<Rect>::Parse(std::string_view t, Rect& v) {
    auto f = ParseFloats(t);
    Require(f.size() == 4, "expected four numbers (x y w h), got \"{}\"", t);
    v = {f[0], f[1], f[2], f[3]};
}
std::string Codec<Rect>::Format(Rect v) {
    return FormatDecimal(v.x) + " " + FormatDecimal(v.y) + " " + FormatDecimal(v.w) + " " +
           FormatDecimal(v.h);
}
std::string Codec<Color>::Format(Color v) {
    auto b = [](float f) { return static_cast<int>(std::lround(Clamp01(f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(v.r), b(v.g), b(v.b), b(v.a));
}

} // namespace engine
