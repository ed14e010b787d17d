/*
 * Converts alignments and insets between scene text and float values. Alignment names must match a
 * fixed table exactly, insets are read as a list of floats, and text that fits neither form ends
 * in Fail or Require.
 */
#include "engine/ui/Alignment.h"

#include <fmt/format.h>

namespace engine {

void Codec<ui::Alignment>::Parse(std::string_view t, ui::Alignment& v) {
    struct Named {
        std::string_view name;
        ui::Alignment value;
    };
    static constexpr Named kNames[] = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
        {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
    };
    for (auto& n : kNames)
        if (n.name == t) {
            v = n.value;
            return;
        }
    Fail("alignment \"{}\" is not center, top, bottom, left, right or a corner", t);
}

std::string Codec<ui::Alignment>::Format(ui::Alignment v) {
    std::string y = v.y == 1 ? "top" : v.y == 0 ? "bottom" : "";
    std::string x = v.x == 0 ? "left" : v.x == 1 ? "right" : "";
    if (y.empty() && x.empty()) return "center";
    // At most one word is set here, so the sum is that word alone: {0.5, 1} gives "top". With both
    // set the vertical word goes first, as in the table: {0, 1} gives "top-left".
    if (y.empty() || x.empty()) return y + x;
    return y + "-" + x;
}

void Codec<ui::Insets>::Parse(std::string_view t, ui::Insets& v) {
    auto f = ParseFloats(t);
    Require(f.size() == 1 || f.size() == 4, "insets take \"left bottom right top\" or one number, not \"{}\"",
            t);
    // Four numbers are taken in the order Format writes them.
    v = f.size() == 1 ? ui::Insets{f[0], f[0], f[0], f[0]} : ui::Insets{f[0], f[1], f[2], f[3]};
}

std::string Codec<ui::Insets>::Format(ui::Insets v) {
    return fmt::format("{} {} {} {}", Codec<float>::Format(v.left), Codec<float>::Format(v.bottom),
                       Codec<float>::Format(v.right), Codec<float>::Format(v.top));
}

} // namespace engine
