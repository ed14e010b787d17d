#pragma once
/// Animator: runs a controller's state machine on its object and plays the current state's clip
/// on the object and its children. Parameters are written by the game and read by transitions;
/// writing one the controller lacks is an error, so callers that may meet other controllers ask
/// HasParameter first. Clip events call the named operation on every component of this object
/// that has it; a long frame fires every event it passed, in order, across loop wraps too.
///
/// Hiding the object sends it back to the entry state with default parameters, so it starts from
/// there when shown again. The controller, its clips and their lengths can be read at any time,
/// even on an object that was never shown. Runs on scaled time unless `unscaledTime` is set.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    static void Describe(Type<Animator>& type) {
        type.Field("controller", &Animator::controller);
        type.Field("unscaledTime", &Animator::unscaledTime);
        type.Field("speed", &Animator::speed);
        type.Operation("Play", &Animator::PlayState);
        type.Operation("SetTrigger", &Animator::SetTriggerNamed);
    }

    std::string controller;
    bool unscaledTime = false;
    float speed = 1;
    /// Off: clips pose the figure but call no one, for a figure shown without its behaviour.
    bool fireEvents = true;

    bool HasParameter(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Enters the state from its start, whatever the transitions say.
    void Play(std::string_view state);
    const std::string& CurrentStateName() const;
    /// The current state's clip; empty when it has none.
    std::string CurrentClipName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// Seconds played in the current state (scaled by the state's speed).
    float StateTime() const { return time_; }
    /// How many times the current clip has played through; keeps growing past 1.
    float NormalizedTime() const;

    struct ClipInfo {
        std::string name;
        float length = 0;
    };
    /// The controller's clips in the order of its states, each once.
    std::vector<ClipInfo> Clips() const;
    /// The length of the first of those clips, or `none` when the controller has no clip.
    float FirstClipLength(float none) const;
    /// The named clip's length; an error when the controller has no such clip.
    float ClipLength(std::string_view clip) const;
    /// The controller; an error when it is unknown.
    const AnimatorController& Controller() const;

    /// Moves the animation on by `delta` seconds (the animation system calls this each frame).
    void Advance(float delta);
    /// Whether `delta` is spent at rest: a resting controller's clip stands still through it,
    /// so only the time moves on. Advance asks this first.
    bool RestsThrough(float delta);

    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    void PlayState(const std::string& state) { Play(state); }
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void EnsureReady() const;
    int ParameterIndex(std::string_view name) const;
    void Enter(int state);
    void Reset();
    bool TakeTransition();
    bool Holds(const AnimatorTransition& t) const;
    void ApplyPose(float clipTime, bool settled);
    bool Holds(size_t track, Object& target, const float (&v)[4], size_t count);
    void FireEvents(float from, float to, bool includeFrom);
    void FireEvent(const ClipEvent& e);
    void RefreshTargets(const AnimationClip& clip);
    void ReportMissing(const ClipTrack& track, size_t index);
    Color* TrackTint(size_t track, Object& target);

    mutable const AnimatorController* controller_ = nullptr;
    mutable std::vector<float> values_;
    mutable int state_ = -1;
    float time_ = 0;
    bool fresh_ = true;    // no frame of this state has played yet: events at its start still due
    unsigned entries_ = 0; // counts state entries, so that an event that changes state stops the rest
    // A part a clip moves, and the tint it colours, once found.
    struct Found {
        Ref<Object> target;
        Ref<Component> tintHolder;
        Color* tint = nullptr;
    };
    // What each track of the current clip moves. The plain pointers are checked against their
    // Refs only after something anywhere was freed, so that a frame's pose reads no lifetime tokens.
    struct TrackTarget {
        Ref<Object> target;
        Object* pointer = nullptr;
        Ref<Component> tintHolder;
        Color* tint = nullptr;
        Found* found = nullptr; // where this clip's part is kept, when its clip is the controller's
        int lastKey = -1;
        bool missing = false;
        // The values last written, which a settled clip keeps in place.
        float written[ClipTrack::kMaxValues] = {};
        size_t writtenCount = 0;
        bool writtenPastLastKey = false; // written at or after the track's last key
    };
    std::vector<TrackTarget> tracks_;
    // What each clip of the controller moves: a clip's tracks start at its offset in `found_`.
    std::vector<std::pair<const AnimationClip*, size_t>> foundAt_;
    std::vector<Found> found_;
    unsigned long long lifetimesSeen_ = 0;
    // The state entry whose clip has played to its end and holds its last pose; until another
    // entry, a frame only puts back what others have moved since.
    unsigned settledEntry_ = ~0u;
    // The state entry that stands still until `restUntil_` of its time, at rest.
    unsigned restEntry_ = ~0u;
    float restUntil_ = 0;
    void FindRest(float clipTime);
    int runningSlot_ = -1; // where this animator sits in the list of running ones
    friend void AdvanceAnimators();
};

/// Moves every enabled animator on by its frame time; the Animation phase runs this.
void AdvanceAnimators();

} // namespace engine
