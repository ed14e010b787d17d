#pragma once
/// AnimationClip: keyed tracks that move, turn, scale, tint, swap the sprite of, or show and hide
/// an object below the animator (or the animator's own object), plus named events at set times.
/// Clips are data, read from Animations/**.xml by the animation library:
///
///     <Clip name="inf_walk" length="0.6" loop="true">
///       <Track path="body/legL" property="rotation" ease="inout">
///         <Key t="0" v="-20"/><Key t="0.3" v="20"/><Key t="0.6" v="-20"/>
///       </Track>
///       <Event t="0.3" call="OnStep" arg="1"/>
///     </Clip>
///
/// Properties: position ("x y" or "x y z", local; a canvas object's anchored position), rotation
/// (degrees), scale ("x y" or one number), color ("#rrggbb[aa]"), alpha, sprite (a sprite name)
/// and active (true/false).
/// Sprite and active tracks always step; the others ease between keys with linear, in, out,
/// inout or step. An empty path or "." is the animator's own object.

#include "engine/scene/Value.h"

#include <string>
#include <vector>

namespace engine {

enum class TrackProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };
enum class Ease { Linear, In, Out, InOut, Step };

struct Keyframe {
    static constexpr size_t kMaxValues = 4; // a colour's four
    float t = 0;
    std::vector<float> values; // numbers of the key; colours as r g b a, active as 1 or 0
    std::string text;          // sprite names

    /// The key's numbers into `out`, the rest of it zero; how many there are. Every animated
    /// part asks every frame, so this is four moves rather than a call to copy memory.
    size_t CopyValues(float (&out)[kMaxValues]) const {
        const size_t n = values.size() < kMaxValues ? values.size() : kMaxValues;
        for (size_t k = 0; k < kMaxValues; ++k)
            out[k] = k < n ? values[k] : 0;
        return n;
    }
};

struct ClipTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    Ease ease = Ease::Linear;
    std::vector<Keyframe> keys; // sorted by time
    std::string src;            // file:line of the track

    bool IsDiscrete() const;
    /// The key that holds at `t` (the last one at or before it; the first before any).
    int KeyAt(float t) const;
    static constexpr size_t kMaxValues = Keyframe::kMaxValues;
    /// Eased values at `t` into `out`, returning how many; discrete tracks give their key's values.
    /// Written into the caller's room, since every animated part asks every frame.
    size_t Sample(float t, float (&out)[kMaxValues]) const;
};

struct ClipEvent {
    float t = 0;
    std::string call;
    Value argument; // empty or an int
    std::string src;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events; // sorted by time, file order among equal times
    std::string src;

    /// Finds where the pose changes, once the tracks and events are all read.
    void FindChanges();
    /// The time the pose may next change, when it stands still at `t` (between two keys of the
    /// same values, or past every key); infinity past the end of a clip that does not loop, and
    /// below 0 when the pose is changing at `t` or the clip loops. The keys of a discrete track,
    /// the events and the end count as changes.
    float StillUntil(float t) const;
    /// Whether the clip holds one pose from start to end, loop after loop: no track moves, no
    /// discrete track has a second key, and no event is called (a hit flash's resting colours).
    bool StandsStill() const { return standsStill_; }

private:
    struct Span {
        float from, until; // [from, until)
    };
    std::vector<Span> moving_;   // where a track eases between keys of other values
    std::vector<float> changes_; // the starts of those, the discrete keys, the events and the end
    bool standsStill_ = false;
};

float ApplyEase(Ease ease, float fraction);

} // namespace engine
