#pragma once
/// Alignment and Insets: small layout values that scenes write as text ("top-left",
/// "left bottom right top").

#include "engine/scene/Value.h"

namespace engine::ui {

/// Where a block sits in a rect: 0 left/bottom, 0.5 centre, 1 right/top.
struct Alignment {
    float x = 0.5f, y = 0.5f;
    bool operator==(const Alignment&) const = default;
};

/// Distances inward from a rect's sides; one number in text means all four.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Insets&) const = default;
};

} // namespace engine::ui

namespace engine {

template <> struct Codec<ui::Alignment> {
    static void Parse(std::string_view text, ui::Alignment& value);
    static std::string Format(ui::Alignment value);
};

template <> struct Codec<ui::Insets> {
    static void Parse(std::string_view text, ui::Insets& value);
    static std::string Format(ui::Insets value);
};

} // namespace engine
