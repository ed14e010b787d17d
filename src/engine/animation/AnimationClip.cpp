/*
 * Samples keyed tracks and works out when a clip's pose can change. Sample finds the key that
 * holds at a time and eases towards the next one. FindChanges must run after the tracks and events
 * are read, because StillUntil and StandsStill answer from what it stores.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

float ApplyEase(Ease ease, float f) {
    switch (ease) {
    case Ease::Linear:
        return f;
    case Ease::In:
        return f * f;
    case Ease::Out:
        return 1 - (1 - f) * (1 - f);
    case Ease::InOut:
        // The two halves meet at 0.5, where both formulas give 0.5.
        return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
    case Ease::Step:
        return 0;
    }
    return f;
}

bool ClipTrack::IsDiscrete() const {
    return property == TrackProperty::Sprite || property == TrackProperty::Active || ease == Ease::Step;
}

// With keys at 0, 0.3 and 0.6, a time of 0.3 gives index 1. Among keys of equal time the last
// wins, and an empty track also gives 0, so Sample checks for that first.
int ClipTrack::KeyAt(float t) const {
    int at = 0;
    for (int i = 1; i < static_cast<int>(keys.size()) && keys[i].t <= t; ++i)
        at = i;
    return at;
}

size_t ClipTrack::Sample(float t, float (&out)[kMaxValues]) const {
    if (keys.empty()) return 0;
    int i = KeyAt(t);
    const Keyframe& a = keys[i];
    // These cases copy one key unblended: stepped tracks, times past the last key, and times at or
    // before the held key.
    if (IsDiscrete() || i + 1 >= static_cast<int>(keys.size()) || t <= a.t) return a.CopyValues(out);
    const size_t n = std::min(a.values.size(), kMaxValues);
    const Keyframe& b = keys[i + 1];
    float span = b.t - a.t;
    float f = span > 0 ? ApplyEase(ease, Clamp01((t - a.t) / span)) : 1;
    // From -20 at 0 to 20 at 0.4 with ease in, a time of 0.1 is a quarter of the way, eased to
    // 0.0625, giving -17.5. A value the later key lacks holds steady.
    for (size_t k = 0; k < n; ++k)
        out[k] = Lerp(a.values[k], k < b.values.size() ? b.values[k] : a.values[k], f);
    return n;
}

void AnimationClip::FindChanges() {
    moving_.clear();
    changes_.clear();
    // An event alone rules out standing still; the tracks below can only turn this false, never
    // back to true.
    standsStill_ = events.empty();
    for (const ClipTrack& track : tracks) {
        if (track.IsDiscrete()) {
            for (const Keyframe& k : track.keys)
                changes_.push_back(k.t);
            standsStill_ = standsStill_ && track.keys.size() <= 1;
            continue;
        }
        for (size_t i = 0; i + 1 < track.keys.size(); ++i) {
            const Keyframe& a = track.keys[i];
            const Keyframe& b = track.keys[i + 1];
            // Sampling reads a missing value of the later key as the earlier key's.
            bool same = true;
            for (size_t k = 0; k < a.values.size() && k < ClipTrack::kMaxValues; ++k)
                same = same && (k >= b.values.size() || a.values[k] == b.values[k]);
            // Keys of equal values record nothing, so the pose counts as still between them.
            if (same) continue;
            standsStill_ = false;
            changes_.push_back(a.t);
            // Two differing keys at one time are a jump: the moment counts as a change, but there
            // is no span to ease over.
            if (b.t > a.t) moving_.push_back({a.t, b.t});
        }
    }
    for (const ClipEvent& e : events)
        changes_.push_back(e.t);
    changes_.push_back(length);
    // StillUntil searches this list by halving, which needs it sorted.
    std::sort(changes_.begin(), changes_.end());
}

float AnimationClip::StillUntil(float t) const {
    if (loop) return -1;
    if (t >= length) return std::numeric_limits<float>::infinity();
    for (const Span& s : moving_)
        if (s.from <= t && t < s.until) return -1;
    // Finds the first change strictly after `t`: with changes at 0, 0.3 and 1, asking at 0.3 gives
    // 1.
    auto next = std::upper_bound(changes_.begin(), changes_.end(), t);
    return next == changes_.end() ? length : *next;
}

} // namespace engine
