#pragma once
/// Image: draws a sprite in its rect: stretched (simple), nine-sliced (corners kept, edges and
/// middle stretched, for panels and buttons of any size), or filled part way (bars and timers:
/// horizontal, vertical or radial, by `fillAmount` 0..1). Without a sprite it is a plain block
/// of `color`. Sprite borders count in sprite pixels; 128 pixels a unit is one pixel a canvas unit.
/// A simple image may keep its picture's shape: `preserveAspect` fits it whole inside the rect,
/// `cover` fills the rect and crops what overhangs (a backdrop at any window shape).

#include "engine/ui/Graphic.h"

#include <string>

namespace engine::render {
struct Sprite;
}

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    std::string sprite; // "atlas/name" or "name"; empty: a plain block
    Kind kind = Kind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: false fills from the left, true from the right; vertical: bottom / top;
    /// radial: clockwise from the top / counter-clockwise.
    bool fillReverse = false;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool cover = false;
    /// With `cover`, the share of a tall overhang cut from the top (the rest from the bottom).
    float coverTop = 0.5f;

    void SetSprite(std::string name);
    /// The sprite drawn, or nullptr (none named, or not found: logged once).
    const render::Sprite* Sprite();
    void Paint(Painter& painter) override;
    /// How much wider than its own shape a simple image is drawn: 1 when true to its picture,
    /// 2 when stretched to twice its width; 1 for sliced and filled images and plain blocks.
    float Stretch();

private:
    void PaintSliced(Painter& painter, const render::Sprite& s, const Rect& r);
    void PaintFilled(Painter& painter, const render::Sprite* s, const Rect& r);
    const render::Sprite* cached_ = nullptr;
    std::string cachedName_;
    bool reported_ = false;
};

} // namespace engine::ui
