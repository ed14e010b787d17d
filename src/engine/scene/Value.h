#pragma once
/// Value: the argument of an operation called by name (from a button, a clip event, a delayed
/// call or the inspector), and the text codecs that turn declared fields into and from text.

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using Value = std::variant<std::monostate, int, float, bool, std::string>;

int ValueToInt(const Value& v);
float ValueToFloat(const Value& v);
bool ValueToBool(const Value& v);
std::string ValueToString(const Value& v);
/// Reads "12", "1.5", "true" or any other text.
Value ParseValue(std::string_view text);

int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);
Color ParseColor(std::string_view text); // "#rrggbb", "#rrggbbaa" or "r g b [a]" in 0..1
std::vector<float> ParseFloats(std::string_view text);
std::vector<std::string> SplitList(std::string_view text, char separator = ';');
std::string Trim(std::string_view text);

/// Text form of a declared field's type. Specialise for new field types.
template <class T, class = void> struct Codec;

template <> struct Codec<int> {
    static void Parse(std::string_view t, int& v) { v = ParseInt(t); }
    static std::string Format(int v) { return std::to_string(v); }
};
template <> struct Codec<std::int64_t> {
    static void Parse(std::string_view t, std::int64_t& v) { v = ParseInt64(t); }
    static std::string Format(std::int64_t v) { return std::to_string(v); }
};
template <> struct Codec<float> {
    static void Parse(std::string_view t, float& v) { v = ParseFloat(t); }
    static std::string Format(float v);
};
template <> struct Codec<bool> {
    static void Parse(std::string_view t, bool& v) { v = ParseBool(t); }
    static std::string Format(bool v) { return v ? "true" : "false"; }
};
template <> struct Codec<std::string> {
    static void Parse(std::string_view t, std::string& v) { v = std::string(t); }
    static std::string Format(const std::string& v) { return v; }
};
template <> struct Codec<Vec2> {
    static void Parse(std::string_view t, Vec2& v);
    static std::string Format(Vec2 v);
};
template <> struct Codec<Vec3> {
    static void Parse(std::string_view t, Vec3& v);
    static std::string Format(Vec3 v);
};
template <> struct Codec<Rect> {
    static void Parse(std::string_view t, Rect& v); // "x y w h"
    static std::string Format(Rect v);
};
template <> struct Codec<Color> {
    static void Parse(std::string_view t, Color& v) { v = ParseColor(t); }
    static std::string Format(Color v);
};
template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Parse(std::string_view t, E& v) { v = static_cast<E>(ParseInt(t)); }
    static std::string Format(E v) { return std::to_string(static_cast<int>(v)); }
};
template <class T> struct Codec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
    static void Parse(std::string_view t, std::vector<T>& v) {
        v.clear();
        for (auto& part : SplitList(t))
            Codec<T>::Parse(part, v.emplace_back());
    }
    static std::string Format(const std::vector<T>& v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i)
            out += (i ? ";" : "") + Codec<T>::Format(v[i]);
        return out;
    }
};

} // namespace engine
