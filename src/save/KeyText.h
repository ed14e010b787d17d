#pragma once
/// The text form of a dictionary key: decimal for integers, the save name for enumerations and
/// the text itself for text keys. Saved dictionaries compare and write their keys by it.

#include "data/EnumInfo.h"

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

namespace save {

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>)
        return data::EnumKey(key);
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else
        return std::string(key);
}

template <class K> std::optional<K> KeyFromText(const std::string& text) {
    if constexpr (std::is_enum_v<K>)
        return data::ParseEnum<K>(text);
    else if constexpr (std::is_integral_v<K>) {
        K v{};
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
        return v;
    } else
        return K(text);
}

} // namespace save
