/*
 * Turns UTF-8 text into sized and coloured characters, then splits them into measured lines.
 * ParseRichText decodes the bytes and applies the tags, so tags take no room and no index in the
 * list BreakLines gets. BreakLines works on indices into that list and learns sizes only through
 * the TextMeasure it is given. The overloads that return a list wrap the ones that fill the
 * caller's list.
 */
#include "engine/ui/TextLayout.h"

#include "engine/scene/Value.h"

#include <charconv>

namespace engine::ui {

namespace {
void DecodeUtf8(std::string_view s, std::u32string& out) {
    out.clear();
    // Each character takes at least one byte, so the byte count is room enough.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xEA starts with 1110, so three bytes. Zero
        // marks a byte that cannot start a character, such as a stray continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: for three bytes 0x7F >> 3 is 0x0F, the low
        // four.
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb >> 6) != 2) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // A broken sequence gives up only its first byte, so what follows is read again: E2 41 42
        // becomes U+FFFD, 'A', 'B'.
        i += ok ? len : 1;
    }
}
} // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    DecodeUtf8(s, out);
    return out;
}

// Each continuation byte carries six bits: U+AC00 becomes EA B0 80.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

enum class TagKind { None, OpenColor, CloseColor, OpenSize, CloseSize };

// `length` counts both brackets, so the parser can step over the tag. `color` and `size` mean
// something only for the matching Open kind.
struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Color color;
    float size = 0;
};

// Reads a known tag at `at` (which holds '<'); TagKind::None when it is plain text.
Tag ReadTag(std::u32string_view t, size_t at) {
    size_t close = t.find(U'>', at);
    if (close == std::u32string_view::npos) return {};
    std::string body = EncodeUtf8(t.substr(at + 1, close - at - 1));
    Tag tag;
    tag.length = close - at + 1;
    try {
        if (body == "/color") {
            tag.kind = TagKind::CloseColor;
        } else if (body == "/size") {
            tag.kind = TagKind::CloseSize;
        } else if (body.starts_with("color=")) {
            std::string v = body.substr(6);
            // Takes off quotes around the value, so '#ff0000' in quotes reads the same as without.
            if (v.size() > 1 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
            if (!v.starts_with("#")) return {};
            tag.color = ParseColor(v);
            tag.kind = TagKind::OpenColor;
        } else if (body.starts_with("size=")) {
            tag.size = ParseFloat(body.substr(5));
            // Written as a negation so that NaN is turned down along with zero and negative sizes.
            if (!(tag.size > 0)) return {};
            tag.kind = TagKind::OpenSize;
        }
    } catch (const std::exception&) {
        // A value that does not parse leaves the whole tag as visible text instead of failing the
        // layout.
        return {};
    }
    // An unknown body gets here with its length set but its kind still None, so callers must test
    // the kind.
    return tag;
}

} // namespace

std::vector<RichChar> ParseRichText(std::string_view text, float size, bool rich) {
    std::vector<RichChar> out;
    ParseRichText(text, size, rich, out);
    return out;
}

void ParseRichText(std::string_view text, float size, bool rich, std::vector<RichChar>& out) {
    // Texts are laid out again whenever they change (a counter, the clock), so the working lists
    // are kept from one text to the next.
    thread_local std::u32string t;
    // Stacks of the open tags, innermost last. In <size=30>a<size=20>b</size>c</size> the sizes
    // are 30, 20 and 30 again.
    thread_local std::vector<Color> colors;
    thread_local std::vector<float> sizes;
    DecodeUtf8(text, t);
    colors.clear();
    sizes.clear();
    out.clear();
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (rich && t[i] == U'<') {
            Tag tag = ReadTag(t, i);
            if (tag.kind != TagKind::None) {
                if (tag.kind == TagKind::OpenColor) colors.push_back(tag.color);
                if (tag.kind == TagKind::OpenSize) sizes.push_back(tag.size);
                if (tag.kind == TagKind::CloseColor && !colors.empty()) colors.pop_back();
                if (tag.kind == TagKind::CloseSize && !sizes.empty()) sizes.pop_back();
                // One less than the length, as the loop adds one itself: <size=30> is 9 long, so i
                // moves by 8 and then 1.
                i += tag.length - 1;
                continue;
            }
        }
        RichChar c;
        c.ch = t[i];
        c.size = sizes.empty() ? size : sizes.back();
        if (!colors.empty()) c.color = colors.back();
        out.push_back(c);
    }
}

std::string StripRichTags(std::string_view text) {
    std::u32string out;
    // The size given is of no account, as only the characters are kept.
    for (auto& c : ParseRichText(text, 1))
        out.push_back(c.ch);
    return EncodeUtf8(out);
}

bool IsCjk(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

namespace {
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
} // namespace

std::vector<TextLine> BreakLines(const std::vector<RichChar>& chars, float maxWidth, bool wrap,
                                 const TextMeasure& m, float lineSpacing) {
    std::vector<TextLine> lines;
    BreakLines(chars, maxWidth, wrap, m, lineSpacing, lines);
    return lines;
}

void BreakLines(const std::vector<RichChar>& chars, float maxWidth, bool wrap, const TextMeasure& m,
                float lineSpacing, std::vector<TextLine>& lines) {
    lines.clear();
    const int n = static_cast<int>(chars.size());
    int start = 0;
    auto finish = [&](int begin, int end) {
        TextLine line;
        line.begin = begin;
        // Trailing spaces are cut before measuring, so they do not shift centred or right-aligned
        // lines.
        while (end > begin && IsSpace(chars[end - 1].ch))
            --end;
        line.end = end;
        // Gives a blank line its height: the size of its newline, or of the last character when
        // the line starts past the end; 0 for an empty text.
        float base = chars.empty() ? 0 : chars[std::min(begin, n - 1)].size;
        line.height = m.lineHeight(base) * lineSpacing;
        line.ascent = m.ascent(base);
        char32_t prev = 0;
        for (int i = begin; i < end; ++i) {
            // Measured anew with no previous letter at the start, since the scan's width may
            // include trimmed spaces or letters moved to the next line.
            line.width += m.advance(prev, chars[i].ch, chars[i].size);
            prev = chars[i].ch;
            line.height = std::max(line.height, m.lineHeight(chars[i].size) * lineSpacing);
            line.ascent = std::max(line.ascent, m.ascent(chars[i].size));
        }
        lines.push_back(line);
    };
    // `start` may equal n, so an empty text gives one blank line and a text ending in a newline
    // gets a blank last line.
    while (start <= n) {
        float width = 0;
        int spaceBreak = -1, letterBreak = -1; // the line may end before these indices
        char32_t prev = 0;
        int i = start;
        bool ended = false;
        for (; i < n; ++i) {
            char32_t c = chars[i].ch;
            if (c == U'\n') {
                finish(start, i);
                start = i + 1;
                ended = true;
                break;
            }
            float a = m.advance(prev, c, chars[i].size);
            // A space never forces a break; it hangs past the edge and is trimmed. `i > start`
            // keeps at least one character on a line, so the loop moves on even at width 0.
            if (wrap && !IsSpace(c) && width + a > maxWidth && i > start) {
                // Between words first; between Hangul letters only inside a word too long for a line.
                int cut = spaceBreak > start ? spaceBreak : letterBreak > start ? letterBreak : i;
                // At 10 units a letter and a limit of 80, "hello world" overflows at index 8. The
                // break after the space is 6, so this line is [0, 5) once trimmed and the next
                // starts at 6.
                finish(start, cut);
                start = cut;
                while (start < n && IsSpace(chars[start].ch))
                    ++start;
                ended = true;
                break;
            }
            width += a;
            prev = c;
            if (IsSpace(c))
                spaceBreak = i + 1;
            else if (i + 1 < n && IsCjk(c) && IsCjk(chars[i + 1].ch))
                letterBreak = i + 1;
        }
        // The scan reached the end without a break, so the rest is the last line.
        if (!ended) {
            finish(start, n);
            break;
        }
        if (start == n && chars.back().ch != U'\n') break;
    }
}

} // namespace engine::ui
