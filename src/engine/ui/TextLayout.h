#pragma once
/// TextLayout: the plain functions behind Text: reading the rich tags, wrapping into lines, and
/// placing letters. Kept apart from the component so that wrapping can be tested with any
/// measure.
///
/// Rich tags: `<color=#rrggbb>` (or #rrggbbaa) ... `</color>` and `<size=N>` ... `</size>`, nested.
/// A closing tag with nothing open is dropped; anything else in angle brackets is plain text.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct RichChar {
    char32_t ch = 0;
    float size = 0;
    std::optional<Color> color; // none: the text's own colour
};

/// Decodes UTF-8; bad bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::vector<RichChar> ParseRichText(std::string_view text, float size, bool rich = true);
/// The same into `out` (cleared first), for a list kept from layout to layout.
void ParseRichText(std::string_view text, float size, bool rich, std::vector<RichChar>& out);
/// The text without its rich tags.
std::string StripRichTags(std::string_view text);

/// Hangul, kana and CJK ideographs: a line may break between any two of them.
bool IsCjk(char32_t c);

struct TextLine {
    int begin = 0, end = 0; // [begin, end) of the characters, trailing spaces excluded
    float width = 0;
    float height = 0; // the largest line height on it
    float ascent = 0;
};

struct TextMeasure {
    /// Advance of `c` at `size`, with the kerning after `previous` (0 at a line start).
    std::function<float(char32_t previous, char32_t c, float size)> advance;
    std::function<float(float size)> lineHeight;
    std::function<float(float size)> ascent;
};

/// Breaks into lines no wider than `maxWidth` (when `wrap`): at spaces first, between Hangul or
/// CJK letters, and inside a word only when the word alone is too wide. Newlines always break.
std::vector<TextLine> BreakLines(const std::vector<RichChar>& chars, float maxWidth, bool wrap,
                                 const TextMeasure& measure, float lineSpacing = 1);
/// The same into `lines` (cleared first).
void BreakLines(const std::vector<RichChar>& chars, float maxWidth, bool wrap, const TextMeasure& measure,
                float lineSpacing, std::vector<TextLine>& lines);

} // namespace engine::ui
