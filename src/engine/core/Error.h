#pragma once
/// The engine's checked error. What the game treats as a fault (an absent reference, a row out of
/// range, a bad number) throws this; the engine catches it around each callback and routine,
/// logs it with the object's path, and ends only that callback.

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... A> [[noreturn]] void Fail(fmt::format_string<A...> format, A&&... args) {
    throw Error(fmt::format(format, std::forward<A>(args)...));
}

/// Throws an Error when `condition` is false.
template <class... A> void Require(bool condition, fmt::format_string<A...> format, A&&... args) {
    if (!condition) throw Error(fmt::format(format, std::forward<A>(args)...));
}

} // namespace engine
