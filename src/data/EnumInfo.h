#pragma once
/// Names of enumeration members: each table enumeration lists its members once, and that list
/// gives the enum itself, its English and Korean names and the parsing of either back.

#include <cstdint>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace data {

struct EnumMember {
    std::int32_t value;
    const char* name;   // the English member name
    const char* korean; // the Korean name; empty where the game has none
};

template <class E> struct EnumInfo; // specialised by KV_ENUM

/// Dictionary keys of this enumeration are written with the Korean names in saves.
template <class E> inline constexpr bool kKoreanKeys = false;

template <class E>
concept TableEnum = std::is_enum_v<E> && requires { EnumInfo<E>::Members(); };

template <TableEnum E> const EnumMember* FindMember(E e) {
    for (auto& m : EnumInfo<E>::Members())
        if (m.value == static_cast<std::int32_t>(e)) return &m;
    return nullptr;
}

/// The English member name, or the number as text for a value without a member.
template <TableEnum E> std::string EnumName(E e) {
    auto* m = FindMember(e);
    return m ? std::string(m->name) : std::to_string(static_cast<std::int32_t>(e));
}

/// The Korean name (the English one where the member has no Korean name).
template <TableEnum E> std::string EnumKoreanName(E e) {
    auto* m = FindMember(e);
    if (!m) return std::to_string(static_cast<std::int32_t>(e));
    return *m->korean ? std::string(m->korean) : std::string(m->name);
}

/// The text that keys this member in a saved dictionary.
template <TableEnum E> std::string EnumKey(E e) {
    return kKoreanKeys<E> ? EnumKoreanName(e) : EnumName(e);
}

/// A member from its English name, its Korean name or its number written as text.
template <TableEnum E> std::optional<E> ParseEnum(std::string_view text) {
    for (auto& m : EnumInfo<E>::Members())
        if (text == m.name || (*m.korean && text == m.korean)) return static_cast<E>(m.value);
    if (!text.empty()) {
        std::int64_t v = 0;
        bool neg = text[0] == '-';
        size_t i = neg ? 1 : 0;
        if (i == text.size()) return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9' || v > INT32_MAX) return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        v = neg ? -v : v;
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<E>(static_cast<std::int32_t>(v));
    }
    return std::nullopt;
}

template <TableEnum E> constexpr std::int32_t ToInt(E e) {
    return static_cast<std::int32_t>(e);
}

} // namespace data

#define KV_ENUM_DECLARE(name, value, korean) name = (value),
#define KV_ENUM_ENTRY(name, value, korean) EnumMember{value, #name, korean},
#define KV_ENUM(Enum, LIST)                                                                                  \
    enum class Enum : std::int32_t { LIST(KV_ENUM_DECLARE) };                                                \
    template <> struct EnumInfo<Enum> {                                                                      \
        static constexpr EnumMember kMembers[] = {LIST(KV_ENUM_ENTRY)};                                      \
        static constexpr std::span<const EnumMember> Members() {                                             \
            return kMembers;                                                                                 \
        }                                                                                                    \
    };
