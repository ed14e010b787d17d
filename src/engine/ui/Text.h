#pragma once
/// Text: a label in its rect, in the "title" or "body" face. It wraps Hangul and Latin, aligns in
/// nine ways, may carry an ink outline, may shrink to fit its rect, and reads `<color>` and `<size>`
/// tags. A `text` that is a text key ("GUI:101") shows what the game's lookup gives for it; `text`
/// itself reads back as set. Letters are drawn at the window's resolution, so they stay sharp.

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

/// Installs the game's text lookup: a key to its text in the current language, or nullptr when
/// the text is to be shown as it stands. The answer is read at once, at every layout, so it may
/// point into the game's tables; nothing keeps it. Every Text follows at its next layout.
void SetTextLookup(std::function<const std::string*(std::string_view key)> lookup);
/// Makes every Text look its key up again (after a change of language).
void RefreshTexts();

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "body";
    float fontSize = 24;
    Alignment align;
    bool wrap = true;
    bool rich = true;
    bool shrink = false; // shrink to fit the rect, down to minSize
    float minSize = 14;
    float lineSpacing = 1;
    Insets padding;    // keeps the letters off the rect's edges (a button's lip, a box beside them)
    float outline = 0; // canvas units
    Color outlineColor = Color::FromBytes(0x1e, 0x1b, 0x2e);

    void SetText(std::string value) { text = std::move(value); }
    /// The text as shown: the key looked up, tags kept.
    std::string ShownText() const;
    /// The text as shown, without tags (what the player reads).
    std::string PlainText() const;
    /// The size used after shrinking to fit.
    float ShownSize();
    /// Height the text needs at the rect's width (for layouts that grow with their content).
    float PreferredHeight();
    float PreferredWidth();
    /// The lines as laid out at the last layout, for tests and the inspector.
    const std::vector<TextLine>& Lines();

    void Paint(Painter& painter) override;
    /// The rect inside the padding, where the letters go.
    Rect TextRect() const;

    /// What keeps the text from being read whole where it stands: lines that reach past its rect
    /// (after any shrinking; a line may dip a quarter of its size below the rect, where only the
    /// descenders go), and letters that no face can draw.
    struct Fit {
        bool overflows = false;
        std::u32string missingLetters;
    };
    Fit CheckFit();
    /// The part of the rect the laid lines cover, in the object's local units (empty when blank).
    Rect InkRect();
    /// Whether `text` is a key that the lookup knows, so that what shows comes from a text table.
    bool IsKey() const;

private:
    struct Laid {
        std::vector<RichChar> chars;
        std::vector<TextLine> lines;
        float size = 0, height = 0, width = 0, pixelScale = 1;
    };
    const Laid& LayoutAt(float pixelScale, float width, float height);
    /// The text as shown, borrowed from `text` or from the lookup's answer.
    std::string_view Shown() const;
    float MeasureScale() const;
    /// Lays the text out into `l`, whose lists keep their room from one layout to the next.
    void Compute(float pixelScale, float fontSize, float width, Laid& l) const;
    Laid laid_;
    std::string laidText_;
    float laidWidth_ = -1, laidHeight_ = -1, laidScale_ = -1, laidSize_ = -1, laidMin_ = -1;
    int laidGeneration_ = -1;
    bool laidShrink_ = false, laidWrap_ = true;
    std::string laidFont_;
};

} // namespace engine::ui
