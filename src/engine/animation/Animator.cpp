#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/VisualBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// The running animators in the order they were shown. One that is hidden leaves a hole, so that
// hiding costs nothing however many run; the holes close before the next pass, keeping the order.
struct Runners {
    std::vector<Animator*> running;
    size_t holes = 0;
    // The pass in progress, taken before it starts: one shown during the pass waits for the next.
    std::vector<Animator*> pass;
    bool passing = false;
};
Runners& Running() {
    // Never freed: animators of objects torn down at exit still leave it.
    static Runners* runners = new Runners;
    return *runners;
}
// A frame longer than this many loops of a clip is cut short: nobody sees the difference, and a
// clip of a few milliseconds cannot stall the frame.
constexpr int kMaxLoopsPerFrame = 1000;
} // namespace

void AdvanceAnimators() {
    Runners& r = Running();
    if (r.holes) {
        std::erase(r.running, nullptr);
        for (size_t i = 0; i < r.running.size(); ++i)
            r.running[i]->runningSlot_ = static_cast<int>(i);
        r.holes = 0;
    }
    r.pass.assign(r.running.begin(), r.running.end());
    r.passing = true;
    for (Animator* a : r.pass) {
        // Hiding an animator takes it off the running list at once, so its slot tells whether
        // it still runs without a look at its object.
        if (!a || a->runningSlot_ < 0) continue;
        float delta = a->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (a->RestsThrough(delta)) continue;
        World::RunCallback(*a, "animation", [&] { a->Advance(delta); });
    }
    r.passing = false;
}

void Animator::EnsureReady() const {
    if (controller_) return;
    controller_ = AnimationLibrary::Get().FindController(controller);
    if (!controller_) Fail("{}: unknown animator controller \"{}\"", Component::Describe(), controller);
    values_.clear();
    for (auto& p : controller_->parameters)
        values_.push_back(p.defaultValue);
    state_ = controller_->entry;
}

const AnimatorController& Animator::Controller() const {
    EnsureReady();
    return *controller_;
}

int Animator::ParameterIndex(std::string_view name) const {
    EnsureReady();
    int i = controller_->FindParameter(name);
    if (i < 0) Fail("{}: controller \"{}\" has no parameter \"{}\"", Component::Describe(), controller, name);
    return i;
}

bool Animator::HasParameter(std::string_view name) const {
    EnsureReady();
    return controller_->FindParameter(name) >= 0;
}

// A written parameter may open a transition, so a resting animator looks again.
void Animator::SetInteger(std::string_view name, int value) {
    values_[ParameterIndex(name)] = static_cast<float>(value);
    restEntry_ = ~0u;
}
void Animator::SetFloat(std::string_view name, float value) {
    values_[ParameterIndex(name)] = value;
    restEntry_ = ~0u;
}
void Animator::SetBool(std::string_view name, bool value) {
    values_[ParameterIndex(name)] = value ? 1.0f : 0.0f;
    restEntry_ = ~0u;
}
void Animator::SetTrigger(std::string_view name) {
    values_[ParameterIndex(name)] = 1;
    restEntry_ = ~0u;
}
void Animator::ResetTrigger(std::string_view name) {
    values_[ParameterIndex(name)] = 0;
    restEntry_ = ~0u;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(values_[ParameterIndex(name)]));
}
bool Animator::GetBool(std::string_view name) const {
    return values_[ParameterIndex(name)] != 0;
}

void Animator::Play(std::string_view state) {
    EnsureReady();
    int s = controller_->FindState(state);
    if (s < 0) Fail("{}: controller \"{}\" has no state \"{}\"", Component::Describe(), controller, state);
    Enter(s);
}

const std::string& Animator::CurrentStateName() const {
    EnsureReady();
    return controller_->states[state_].name;
}

std::string Animator::CurrentClipName() const {
    EnsureReady();
    const AnimationClip* clip = controller_->states[state_].clip;
    return clip ? clip->name : std::string();
}

float Animator::NormalizedTime() const {
    EnsureReady();
    const AnimationClip* clip = controller_->states[state_].clip;
    if (!clip || clip->length <= 0) return 1;
    return time_ / clip->length;
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    EnsureReady();
    std::vector<ClipInfo> out;
    for (auto& s : controller_->states)
        if (s.clip && std::none_of(out.begin(), out.end(), [&](auto& c) { return c.name == s.clip->name; }))
            out.push_back({s.clip->name, s.clip->length});
    return out;
}

float Animator::FirstClipLength(float none) const {
    EnsureReady();
    for (auto& s : controller_->states)
        if (s.clip) return s.clip->length;
    return none;
}

float Animator::ClipLength(std::string_view clip) const {
    for (auto& c : Clips())
        if (c.name == clip) return c.length;
    Fail("{}: controller \"{}\" has no clip \"{}\"", Component::Describe(), controller, clip);
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
    ++entries_;
    tracks_.clear();
}

void Animator::Reset() {
    if (!controller_) return;
    for (size_t i = 0; i < values_.size(); ++i)
        values_[i] = controller_->parameters[i].defaultValue;
    Enter(controller_->entry);
}

void Animator::OnEnable() {
    Runners& r = Running();
    runningSlot_ = static_cast<int>(r.running.size());
    r.running.push_back(this);
}

void Animator::OnDisable() {
    if (runningSlot_ >= 0) {
        Running().running[static_cast<size_t>(runningSlot_)] = nullptr;
        ++Running().holes;
        runningSlot_ = -1;
    }
    Reset();
}

Animator::~Animator() {
    Runners& r = Running();
    if (runningSlot_ >= 0) {
        r.running[static_cast<size_t>(runningSlot_)] = nullptr;
        ++r.holes;
    }
    if (r.passing) std::replace(r.pass.begin(), r.pass.end(), this, static_cast<Animator*>(nullptr));
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.op) {
        case Condition::Op::IsSet:
            ok = v != 0;
            break;
        case Condition::Op::IsClear:
            ok = v == 0;
            break;
        case Condition::Op::Equal:
            ok = v == c.value;
            break;
        case Condition::Op::NotEqual:
            ok = v != c.value;
            break;
        case Condition::Op::Less:
            ok = v < c.value;
            break;
        case Condition::Op::Greater:
            ok = v > c.value;
            break;
        case Condition::Op::LessEqual:
            ok = v <= c.value;
            break;
        case Condition::Op::GreaterEqual:
            ok = v >= c.value;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    for (int index : controller_->TransitionsFrom(state_)) {
        const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
        if (t.from < 0 && t.to == state_ && !t.toSelf) continue;
        if (!Holds(t)) continue;
        for (const Condition& c : t.conditions)
            if (controller_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
        Enter(t.to);
        return true;
    }
    return false;
}

bool Animator::RestsThrough(float delta) {
    if (restEntry_ != entries_) return false;
    const AnimatorState& state = controller_->states[state_];
    const float step = std::max(0.0f, delta * state.speed * speed);
    if (!(time_ + step < restUntil_)) return false;
    time_ += step;
    return true;
}

// A resting controller's clip that stands still from here on needs no pose until it changes,
// nor a look at its transitions until a parameter is written or an exit time comes: nothing
// else could take one.
void Animator::FindRest(float clipTime) {
    if (!controller_->rests) return;
    const AnimatorState& state = controller_->states[state_];
    const AnimationClip& clip = *state.clip;
    float until = state.Loops() ? (clip.StandsStill() ? std::numeric_limits<float>::infinity() : -1)
                                : clip.StillUntil(clipTime);
    if (until < 0) return;
    for (int index : controller_->TransitionsFrom(state_)) {
        const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
        if (t.exitTime < 0) continue;
        const float exitAt = t.exitTime * clip.length;
        if (exitAt > time_)
            until = std::min(until, exitAt);
        else if (Holds(t))
            return; // its time came this frame: the next one takes it
    }
    restEntry_ = entries_;
    restUntil_ = until;
}

void Animator::Advance(float delta) {
    EnsureReady();
    if (RestsThrough(delta)) return;
    // A few chained transitions may be taken at once; a loop among them stops at the bound.
    for (int i = 0; i < 8 && TakeTransition(); ++i) {
    }
    const AnimatorState& state = controller_->states[state_];
    const AnimationClip* clip = state.clip;
    if (!clip) return;
    float from = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    float step = std::max(0.0f, delta * state.speed * speed);
    if (state.Loops()) step = std::min(step, clip->length * kMaxLoopsPerFrame);
    time_ += step;
    float clipTime = state.Loops() ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
    unsigned entry = entries_;
    const bool ended = !state.Loops() && time_ >= clip->length;
    ApplyPose(clipTime, ended && settledEntry_ == entries_);
    if (ended && entry == entries_) settledEntry_ = entries_;
    if (fireEvents && entry == entries_ && IsActiveAndEnabled()) FireEvents(from, time_, includeFrom);
    if (entry == entries_) FindRest(clipTime);
}

void Animator::RefreshTargets(const AnimationClip& clip) {
    if (tracks_.size() != clip.tracks.size()) {
        // Room for the largest clip at once, so that a copy in a pool stops growing this list
        // after its first pose rather than at the first time it plays each of its clips.
        if (tracks_.capacity() < clip.tracks.size()) {
            size_t most = clip.tracks.size();
            for (auto& s : controller_->states)
                if (s.clip) most = std::max(most, s.clip->tracks.size());
            tracks_.reserve(most);
        }
        tracks_.assign(clip.tracks.size(), TrackTarget{});
        // A unit enters its states over and over (a flash at every hit): each clip's parts are
        // looked up by path once, and again only where one has gone. Room for every clip of the
        // controller is made at the first pose.
        if (foundAt_.empty()) {
            size_t total = 0;
            for (auto& s : controller_->states)
                if (s.clip && std::none_of(foundAt_.begin(), foundAt_.end(),
                                           [&](const auto& f) { return f.first == s.clip; })) {
                    foundAt_.emplace_back(s.clip, total);
                    total += s.clip->tracks.size();
                }
            found_.resize(total);
        }
        auto known =
            std::find_if(foundAt_.begin(), foundAt_.end(), [&](const auto& f) { return f.first == &clip; });
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            Found here;
            Found& found = known != foundAt_.end() ? found_[known->second + i] : here;
            if (!found.target) {
                const std::string& path = clip.tracks[i].path;
                found.target = path.empty() || path == "." ? &object() : object().Find(path);
                found.tint = nullptr;
            }
            TrackTarget& t = tracks_[i];
            t.target = found.target;
            t.pointer = found.target.Get();
            if (found.tint && found.tintHolder) {
                t.tint = found.tint;
                t.tintHolder = found.tintHolder;
            }
            t.found = known != foundAt_.end() ? &found : nullptr;
        }
        lifetimesSeen_ = Lifetime::Ended();
    }
    if (lifetimesSeen_ != Lifetime::Ended()) {
        for (TrackTarget& t : tracks_) {
            t.pointer = t.target.Get();
            if (t.tint && !t.tintHolder) t.tint = nullptr;
        }
        lifetimesSeen_ = Lifetime::Ended();
    }
}

void Animator::ReportMissing(const ClipTrack& track, size_t i) {
    if (tracks_[i].missing) return;
    tracks_[i].missing = true;
    LogError("{}: {}: no object \"{}\" to animate", Component::Describe(), track.src, track.path);
}

// The targets are fresh for this pose, so any tint whose holder is gone has been dropped.
Color* Animator::TrackTint(size_t track, Object& target) {
    TrackTarget& t = tracks_[track];
    if (t.tint) return t.tint;
    Tint tint = TintOf(target);
    t.tint = tint.holder ? tint.color : nullptr;
    t.tintHolder = tint.holder;
    if (t.found) {
        t.found->tint = t.tint;
        t.found->tintHolder = tint.holder;
    }
    return tint.color;
}

// Whether `target` already shows the values a track would write.
bool Animator::Holds(size_t track, Object& target, const float (&v)[4], size_t count) {
    const Transform& tr = target.transform;
    switch (controller_->states[state_].clip->tracks[track].property) {
    case TrackProperty::Position:
        if (tr.isRect) return tr.anchoredPosition.x == v[0] && tr.anchoredPosition.y == v[1];
        return tr.LocalPosition().x == v[0] && tr.LocalPosition().y == v[1] &&
               (count <= 2 || tr.LocalPosition().z == v[2]);
    case TrackProperty::Rotation:
        return tr.LocalRotation() == v[0];
    case TrackProperty::Scale:
        return tr.LocalScale().x == v[0] && tr.LocalScale().y == v[1];
    case TrackProperty::Color: {
        const Color* c = TrackTint(track, target);
        return c && *c == Color{v[0], v[1], v[2], v[3]};
    }
    case TrackProperty::Alpha: {
        const Color* c = TrackTint(track, target);
        return c && c->a == v[0];
    }
    default:
        return false;
    }
}

// A settled pose writes the clip's last values again only where something else has moved them
// since, so that a finished clip (a spent effect) costs a glance a frame; so does each track
// whose keys are all behind it.
void Animator::ApplyPose(float t, bool settled) {
    const AnimationClip& clip = *controller_->states[state_].clip;
    // Nothing is freed while a pose is applied (frees wait for the end of the frame), so the
    // targets are checked once for the whole pose.
    RefreshTargets(clip);
    const unsigned entry = entries_;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        Object* target = tracks_[i].pointer;
        if (!target) {
            ReportMissing(track, i);
            continue;
        }
        if (track.IsDiscrete()) {
            // Discrete keys are written when they change, so that game code may still toggle
            // or re-skin the object between them.
            int key = track.KeyAt(t);
            if (key == tracks_[i].lastKey) continue;
            tracks_[i].lastKey = key;
        }
        const Keyframe& key = track.keys[track.KeyAt(t)];
        float v[ClipTrack::kMaxValues] = {};
        size_t count = 0;
        // A track past its last key holds that key's values until the clip ends or loops, as a
        // tombstone's fall and puff are over long before it fades.
        TrackTarget& written = tracks_[i];
        const bool pastLastKey = t >= track.keys.back().t;
        if (track.property == TrackProperty::Sprite || track.property == TrackProperty::Active) {
            count = key.CopyValues(v);
        } else if (written.writtenCount > 0 && (settled || (pastLastKey && written.writtenPastLastKey))) {
            // Nobody else moves what a resting controller animates: its values are still there.
            if (controller_->rests) continue;
            count = written.writtenCount;
            std::copy_n(written.written, ClipTrack::kMaxValues, v);
            if (Holds(i, *target, v, count)) continue;
        } else {
            count = track.Sample(t, v);
            std::copy_n(v, ClipTrack::kMaxValues, written.written);
            written.writtenCount = count;
            written.writtenPastLastKey = pastLastKey;
        }
        Transform& tr = target->transform;
        switch (track.property) {
        case TrackProperty::Position: {
            // A canvas object is placed by its layout every frame, so its clip moves the anchored
            // position the layout starts from.
            if (tr.isRect) {
                tr.SetAnchoredPosition({v[0], v[1]});
                break;
            }
            Vec3 p = tr.LocalPosition();
            tr.SetLocalPosition({v[0], v[1], count > 2 ? v[2] : p.z});
            break;
        }
        case TrackProperty::Rotation:
            tr.SetLocalRotation(v[0]);
            break;
        case TrackProperty::Scale:
            tr.SetLocalScale({v[0], v[1]});
            break;
        case TrackProperty::Color:
            if (Color* c = TrackTint(i, *target))
                *c = {v[0], v[1], v[2], v[3]};
            else
                LogError("{}: {}: {} draws nothing to tint", Component::Describe(), track.src,
                         target->Path());
            break;
        case TrackProperty::Alpha:
            if (Color* c = TrackTint(i, *target))
                c->a = v[0];
            else
                LogError("{}: {}: {} draws nothing to fade", Component::Describe(), track.src,
                         target->Path());
            break;
        case TrackProperty::Sprite:
            if (!BindSprite(*target, key.text))
                LogError("{}: {}: {} draws no sprite", Component::Describe(), track.src, target->Path());
            break;
        case TrackProperty::Active:
            target->SetActive(v[0] != 0);
            // Only showing or hiding runs others' code: the clip may have hidden its own
            // object, or a woken component may have sent this animator to another state.
            if (!IsActiveAndEnabled() || entry != entries_) return;
            break;
        }
    }
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& state = controller_->states[state_];
    const AnimationClip& clip = *state.clip;
    if (clip.events.empty()) return;
    unsigned entry = entries_;
    auto due = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!state.Loops()) {
        for (const ClipEvent& e : clip.events) {
            if (!due(e.t)) continue;
            FireEvent(e);
            if (entry != entries_ || !IsActiveAndEnabled()) return;
        }
        return;
    }
    // A looping clip: every pass through the clip that this frame touched, in order.
    float length = clip.length;
    for (auto loop = static_cast<long>(std::floor(from / length)); static_cast<float>(loop) * length <= to;
         ++loop)
        for (const ClipEvent& e : clip.events) {
            // An event at the very end of a looping clip coincides with the start of the next pass.
            if (e.t >= length) continue;
            if (!due(static_cast<float>(loop) * length + e.t)) continue;
            FireEvent(e);
            if (entry != entries_ || !IsActiveAndEnabled()) return;
        }
}

void Animator::FireEvent(const ClipEvent& e) {
    size_t takers = object().CallComponents(
        [&](Component& c) { return c.HasOperation(e.call); },
        [&](Component& c) { World::RunCallback(c, e.call.c_str(), [&] { c.Call(e.call, e.argument); }); });
    if (takers == 0)
        LogError("{}: {}: no component takes the event \"{}\"", Component::Describe(), e.src, e.call);
}

} // namespace engine
