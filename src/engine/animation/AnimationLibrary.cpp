/*
 * Reads clips and controllers from XML into maps keyed by name, joins each state to its clip, and
 * checks the result against components and built object trees. Lookups go through EnsureLoaded,
 * which parses the listed files once and then links. Parsing a text collects faults in
 * parseErrors_, while Link rebuilds errors_ from that list plus the clip names it can't resolve.
 * Linking has to follow parsing, since a state may name a clip from a file read later. The check
 * functions at the end use the loaded library and add problems that need component types or real
 * objects.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/Animator.h"
#include "engine/animation/VisualBinding.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Type.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <pugixml.hpp>

namespace engine {
namespace {

struct FileText {
    const std::string& file;
    std::string_view text;
    std::string Src(const pugi::xml_node& node) const {
        auto offset = static_cast<size_t>(std::max<ptrdiff_t>(0, node.offset_debug()));
        offset = std::min(offset, text.size());
        return fmt::format("{}:{}", file, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
    }
};

// Matches the exact lower-case word. On failure out keeps its old value, and Track then drops the
// whole track, because its keys can't be read without a property.
bool ParseProperty(std::string_view text, TrackProperty& out) {
    static const std::pair<const char*, TrackProperty> names[] = {
        {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation},
        {"scale", TrackProperty::Scale},       {"color", TrackProperty::Color},
        {"alpha", TrackProperty::Alpha},       {"sprite", TrackProperty::Sprite},
        {"active", TrackProperty::Active}};
    for (auto& [n, p] : names)
        if (text == n) return out = p, true;
    return false;
}

// On failure out is left alone, so Track can report the bad word and still keep the track with the
// ease it already had.
bool ParseEase(std::string_view text, Ease& out) {
    static const std::pair<const char*, Ease> names[] = {{"linear", Ease::Linear},
                                                         {"in", Ease::In},
                                                         {"out", Ease::Out},
                                                         {"inout", Ease::InOut},
                                                         {"step", Ease::Step}};
    for (auto& [n, e] : names)
        if (text == n) return out = e, true;
    return false;
}

// Turns a key's text into the floats that its property takes. Key catches what the parsing throws
// and reports it at the key's own line.
std::vector<float> KeyValues(TrackProperty property, std::string_view text) {
    switch (property) {
    case TrackProperty::Color: {
        Color c = ParseColor(text);
        return {c.r, c.g, c.b, c.a};
    }
    case TrackProperty::Active:
        return {ParseBool(text) ? 1.0f : 0.0f};
    // A sprite key has no numbers; its name stays in the keyframe's text.
    case TrackProperty::Sprite:
        return {};
    case TrackProperty::Rotation:
    case TrackProperty::Alpha:
        return {ParseFloat(text)};
    case TrackProperty::Position: {
        auto v = ParseFloats(text);
        Require(v.size() == 2 || v.size() == 3, "a position needs 2 or 3 numbers");
        return v;
    }
    case TrackProperty::Scale: {
        auto v = ParseFloats(text);
        Require(v.size() == 1 || v.size() == 2, "a scale needs 1 or 2 numbers");
        // One number scales both axes alike: "2" becomes {2, 2}, so a scale key that passes always
        // carries two values.
        if (v.size() == 1) v.push_back(v[0]);
        return v;
    }
    }
    return {};
}

// Reads one term: "speed>=0.5" compares, "dead" asks for nonzero and "!dead" for zero. The name is
// resolved to an index into the controller's parameters, so these must have been read before. On
// false, error holds the message and out may be half filled.
bool ParseCondition(const AnimatorController& c, std::string_view text, Condition& out, std::string& error) {
    std::string term = Trim(text);
    // Two-character symbols come before "<" and ">". Otherwise "speed>=0.5" would match ">" first
    // and leave "=0.5" to be read as the number.
    static const std::pair<const char*, Condition::Op> ops[] = {
        {"==", Condition::Op::Equal},     {"!=", Condition::Op::NotEqual},
        {"<=", Condition::Op::LessEqual}, {">=", Condition::Op::GreaterEqual},
        {"<", Condition::Op::Less},       {">", Condition::Op::Greater}};
    std::string name = term;
    // IsSet doubles as the mark for "no operator found", which the check for a leading "!" relies
    // on after the loop.
    out.op = Condition::Op::IsSet;
    for (auto& [symbol, op] : ops) {
        size_t at = term.find(symbol);
        if (at == std::string::npos) continue;
        name = Trim(term.substr(0, at));
        out.op = op;
        try {
            out.value = ParseFloat(Trim(term.substr(at + std::string_view(symbol).size())));
        } catch (const std::exception& e) {
            error = fmt::format("bad number in condition \"{}\"", term);
            return false;
        }
        break;
    }
    if (out.op == Condition::Op::IsSet && name.starts_with('!')) {
        out.op = Condition::Op::IsClear;
        name = Trim(name.substr(1));
    }
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0) {
        error = fmt::format("unknown parameter \"{}\"", name);
        return false;
    }
    return true;
}

} // namespace

// The library is built at the first call, but reads no files until a lookup asks for them.
AnimationLibrary& AnimationLibrary::Get() {
    static AnimationLibrary library;
    return library;
}

// The flag is raised before the reading starts, so a nested call returns at once instead of
// starting a second load.
void AnimationLibrary::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    for (auto& file : Assets::List("Animations", ".xml"))
        if (auto text = Assets::ReadText(file)) Parse(*text, file);
    Link();
}

// Only empties the library; the next lookup loads the files again. Clearing the maps destroys the
// clips and controllers, so pointers taken from them earlier end here.
void AnimationLibrary::Reload() {
    loaded_ = false;
    controllers_.clear();
    clips_.clear();
    parseErrors_.clear();
    errors_.clear();
}

// The files are loaded first, so the added text comes on top of them: a clip or controller of the
// same name is reported and takes the older one's place. Linking again then points the states at
// the clips now in the map.
void AnimationLibrary::AddText(std::string_view xml, std::string_view fileName) {
    EnsureLoaded();
    Parse(xml, std::string(fileName));
    Link();
}

// Returns null for an unknown name. The library keeps ownership, so the pointer lasts until Reload
// or until a controller of the same name replaces it.
const AnimatorController* AnimationLibrary::FindController(std::string_view name) {
    EnsureLoaded();
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second.get();
}

const std::vector<std::string>& AnimationLibrary::Errors() {
    EnsureLoaded();
    return errors_;
}

namespace {

/// Reads one file's clips and controllers; each fault joins the list with its file and line, and
/// the reader goes on with the next element, so that one pass names every fault of a file.
class ClipFileReader {
public:
    // Keeps references to the file name, the text and the error list; Parse holds all three for as
    // long as the reader lives.
    ClipFileReader(const std::string& file, std::string_view xml, std::vector<std::string>& errors)
        : ft_{file, xml}, errors_(errors) {}

    // Always returns a clip, even a faulty one, so that states naming it still link and don't
    // raise a second error. The length is read before the events because their times are checked
    // against it.
    std::unique_ptr<AnimationClip> Clip(const pugi::xml_node& node, const std::string& name) {
        auto clip = std::make_unique<AnimationClip>();
        clip->name = name;
        clip->src = ft_.Src(node);
        try {
            clip->length = ParseFloat(node.attribute("length").as_string("0"));
            clip->loop = ParseBool(node.attribute("loop").as_string("false"));
        } catch (const std::exception& e) {
            Error(node, e.what());
        }
        // A length of 0 is fine for a clip that plays once, but not for one that loops, as the
        // animator divides by the length to find the current pass.
        if (clip->length < 0 || (clip->loop && clip->length <= 0))
            Error(node, "a clip's length must be above 0 when it loops, and never below 0");
        for (auto t : node.children("Track"))
            if (auto track = Track(t)) clip->tracks.push_back(std::move(*track));
        for (auto e : node.children("Event"))
            if (auto event = Event(e, clip->length)) clip->events.push_back(std::move(*event));
        // Events are fired in list order, so they are sorted by time; the stable sort keeps events
        // of equal time in the order of the file.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.t < b.t; });
        // Runs after the tracks are gathered and their keys sorted, so it sees them in their final
        // order.
        clip->FindChanges();
        return clip;
    }

    // Parameters and states are read before transitions, because a transition stores indices into
    // both lists. A duplicate is reported but still appended.
    std::unique_ptr<AnimatorController> Controller(const pugi::xml_node& node, const std::string& name) {
        auto c = std::make_unique<AnimatorController>();
        c->name = name;
        c->src = ft_.Src(node);
        for (auto p : node.children("Parameter"))
            c->parameters.push_back(Parameter(*c, p));
        for (auto s : node.children("State"))
            c->states.push_back(State(*c, s));
        if (c->states.empty()) Error(node, "a controller needs at least one state");
        std::string entry = node.attribute("entry").as_string();
        // Without an entry attribute the first state is the entry. An unknown name is reported and
        // falls back to that same state.
        c->entry = entry.empty() ? 0 : c->FindState(entry);
        if (c->entry < 0) {
            Error(node, fmt::format("unknown entry state \"{}\"", entry));
            c->entry = 0;
        }
        for (auto t : node.children("Transition"))
            if (auto tr = Transition(*c, t)) c->transitions.push_back(std::move(*tr));
        try {
            c->rests = ParseBool(node.attribute("rests").as_string("false"));
        } catch (const std::exception& e) {
            Error(node, e.what());
        }
        return c;
    }

    void Error(const pugi::xml_node& n, const std::string& message) {
        errors_.push_back(ft_.Src(n) + ": " + message);
    }

private:
    // The property is settled before the keys, since it decides how their values are read. An
    // unknown property drops the track, while a bad ease or a bad key is only reported and the
    // rest goes on.
    std::optional<ClipTrack> Track(const pugi::xml_node& t) {
        ClipTrack track;
        track.src = ft_.Src(t);
        track.path = t.attribute("path").as_string();
        if (!ParseProperty(t.attribute("property").as_string(), track.property)) {
            Error(t, fmt::format("unknown property \"{}\"", t.attribute("property").as_string()));
            return std::nullopt;
        }
        if (!ParseEase(t.attribute("ease").as_string("linear"), track.ease))
            Error(t, fmt::format("unknown ease \"{}\"", t.attribute("ease").as_string()));
        for (auto k : t.children("Key"))
            if (auto key = Key(track, k)) track.keys.push_back(std::move(*key));
        if (track.keys.empty()) Error(t, "a track needs at least one key");
        // Sorted by time so that the last key in the list is also the latest one; keys of equal
        // time keep their file order.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.t < b.t; });
        return track;
    }

    // A key whose time or values can't be read is dropped. An unknown sprite name is reported, yet
    // the key stays.
    std::optional<Keyframe> Key(const ClipTrack& track, const pugi::xml_node& k) {
        Keyframe key;
        try {
            key.t = ParseFloat(k.attribute("t").as_string());
            key.text = k.attribute("v").as_string();
            key.values = KeyValues(track.property, key.text);
        } catch (const std::exception& e) {
            Error(k, e.what());
            return std::nullopt;
        }
        if (track.property == TrackProperty::Sprite && !SpriteExists(key.text))
            Error(k, fmt::format("unknown sprite \"{}\"", key.text));
        return key;
    }

    // A time or argument that can't be read drops the event. An empty call or a time outside the
    // clip is reported and the event is kept; a time equal to the length still counts as inside.
    std::optional<ClipEvent> Event(const pugi::xml_node& e, float clipLength) {
        ClipEvent ev;
        ev.src = ft_.Src(e);
        ev.call = e.attribute("call").as_string();
        try {
            ev.t = ParseFloat(e.attribute("t").as_string());
            if (auto arg = e.attribute("arg")) ev.argument = ParseInt(arg.as_string());
        } catch (const std::exception& ex) {
            Error(e, ex.what());
            return std::nullopt;
        }
        if (ev.call.empty()) Error(e, "an event needs a call");
        if (ev.t < 0 || ev.t > clipLength) Error(e, fmt::format("event time {} is outside the clip", ev.t));
        return ev;
    }

    // Defaults are stored as floats whatever the type, with a bool as 1 or 0, so conditions can
    // compare them all alike. A missing type means int.
    AnimatorParameter Parameter(const AnimatorController& c, const pugi::xml_node& p) {
        AnimatorParameter param;
        param.name = p.attribute("name").as_string();
        std::string type = p.attribute("type").as_string("int");
        if (type == "int")
            param.type = ParameterType::Int;
        else if (type == "float")
            param.type = ParameterType::Float;
        else if (type == "bool")
            param.type = ParameterType::Bool;
        else if (type == "trigger")
            param.type = ParameterType::Trigger;
        else
            Error(p, fmt::format("unknown parameter type \"{}\"", type));
        try {
            if (auto d = p.attribute("default"))
                param.defaultValue = param.type == ParameterType::Bool
                                         ? (ParseBool(d.as_string()) ? 1.0f : 0.0f)
                                         : ParseFloat(d.as_string());
        } catch (const std::exception& e) {
            Error(p, e.what());
        }
        // The new parameter isn't in the list yet, so a hit here can only be an earlier one.
        if (c.FindParameter(param.name) >= 0) Error(p, fmt::format("a second parameter \"{}\"", param.name));
        return param;
    }

    // Stores only the clip's name; Link sets the pointer once all texts are parsed.
    AnimatorState State(const AnimatorController& c, const pugi::xml_node& s) {
        AnimatorState state;
        state.name = s.attribute("name").as_string();
        state.clipName = s.attribute("clip").as_string();
        state.src = ft_.Src(s);
        try {
            state.speed = ParseFloat(s.attribute("speed").as_string("1"));
            // Written only when the attribute is present, so a state that says nothing about
            // looping stays distinct from one that says "false" (0).
            if (auto l = s.attribute("loop")) state.loop = ParseBool(l.as_string()) ? 1 : 0;
        } catch (const std::exception& e) {
            Error(s, e.what());
        }
        if (c.FindState(state.name) >= 0) Error(s, fmt::format("a second state \"{}\"", state.name));
        return state;
    }

    /// A transition, or none when a state it names is unknown.
    std::optional<AnimatorTransition> Transition(const AnimatorController& c, const pugi::xml_node& t) {
        AnimatorTransition tr;
        tr.src = ft_.Src(t);
        std::string from = t.attribute("from").as_string("Any");
        std::string to = t.attribute("to").as_string();
        // -1 stands for "Any" and is also what an unknown name gives, so later checks compare the
        // text of from as well.
        tr.from = from == "Any" ? -1 : c.FindState(from);
        tr.to = c.FindState(to);
        if (from != "Any" && tr.from < 0) Error(t, fmt::format("unknown state \"{}\"", from));
        if (tr.to < 0) Error(t, fmt::format("unknown state \"{}\"", to));
        // Conditions and times are read even when a state is unknown, so that one pass also
        // reports their faults.
        Conditions(c, t, tr);
        try {
            // Measured in clip lengths, not seconds: 0.5 on a clip of 2 seconds is reached after 1
            // second. A negative value means no exit time.
            if (auto e = t.attribute("exitTime")) tr.exitTime = ParseFloat(e.as_string());
            tr.toSelf = ParseBool(t.attribute("self").as_string("false"));
        } catch (const std::exception& e) {
            Error(t, e.what());
        }
        if (tr.conditions.empty() && tr.exitTime < 0)
            Error(t, "a transition needs a condition or an exit time");
        if (tr.to < 0 || (tr.from < 0 && from != "Any")) return std::nullopt;
        return tr;
    }

    /// The transition's "when", terms joined by "&&".
    void Conditions(const AnimatorController& c, const pugi::xml_node& t, AnimatorTransition& tr) {
        std::string problem;
        std::string when = t.attribute("when").as_string();
        // For "a && b>2" the first "&&" is at 2, giving the term "a ", and the next term starts at
        // 4. A missing "when" yields no terms, while a trailing "&&" yields an empty one, which is
        // reported as an unknown parameter.
        for (size_t start = 0; !when.empty() && start <= when.size();) {
            size_t amp = when.find("&&", start);
            Condition cond;
            if (!ParseCondition(c, when.substr(start, amp == std::string::npos ? amp : amp - start), cond,
                                problem))
                Error(t, problem);
            else
                tr.conditions.push_back(cond);
            if (amp == std::string::npos) break;
            start = amp + 2;
        }
    }

    FileText ft_;
    std::vector<std::string>& errors_;
};

/// The file's elements: the children of an <Animations> root, or the root alone.
std::vector<pugi::xml_node> TopElements(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> nodes;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Animations") return {root};
    // Comments and stray text between the elements are skipped, so they aren't reported as unknown
    // elements.
    for (auto n : root.children())
        if (n.type() == pugi::node_element) nodes.push_back(n);
    return nodes;
}

} // namespace

// Malformed XML gives one error, and nothing is taken from that text. Otherwise each named element
// goes into the map of its kind, with faults added to parseErrors_. Callers run Link afterwards.
void AnimationLibrary::Parse(std::string_view xml, const std::string& file) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        // Clamped so that the newline count stays inside the text.
        auto offset = std::min(static_cast<size_t>(result.offset), xml.size());
        parseErrors_.push_back(fmt::format("{}:{}: {}", file,
                                           1 + std::count(xml.begin(), xml.begin() + offset, '\n'),
                                           result.description()));
        return;
    }
    ClipFileReader reader(file, xml, parseErrors_);
    for (auto node : TopElements(doc)) {
        std::string kind = node.name();
        std::string name = node.attribute("name").as_string();
        if (name.empty()) {
            reader.Error(node, fmt::format("<{}> needs a name", kind));
        } else if (kind == "Clip") {
            if (clips_.contains(name)) reader.Error(node, fmt::format("a second clip named \"{}\"", name));
            // A second clip of the same name replaces and destroys the first, so state pointers
            // hold again only after Link.
            clips_[name] = reader.Clip(node, name);
        } else if (kind == "Controller") {
            if (controllers_.contains(name))
                reader.Error(node, fmt::format("a second controller named \"{}\"", name));
            controllers_[name] = reader.Controller(node, name);
        } else {
            reader.Error(node, fmt::format("unknown element <{}>", kind));
        }
    }
}

// Starts from a fresh copy of the parse errors, so running it again doesn't list the same unknown
// clip twice. Each state's pointer is set anew, to null when its clip is unknown.
void AnimationLibrary::Link() {
    errors_ = parseErrors_;
    for (auto& [name, c] : controllers_)
        for (auto& s : c->states) {
            auto it = clips_.find(s.clipName);
            s.clip = it == clips_.end() ? nullptr : it->second.get();
            if (!s.clip) errors_.push_back(fmt::format("{}: unknown clip \"{}\"", s.src, s.clipName));
        }
}

std::vector<std::string> CheckAnimationFiles() {
    // A copy, because the problems found here must not end up in the library's own list.
    std::vector<std::string> errors = AnimationLibrary::Get().Errors();
    auto types = AllTypes();
    for (auto& [name, clip] : AnimationLibrary::Get().Clips())
        for (auto& e : clip->events) {
            // The reader has already reported an event without a call.
            if (e.call.empty()) continue;
            Reach().byName.insert(e.call);
            if (std::none_of(types.begin(), types.end(), [&](auto* t) { return t->FindOperation(e.call); }))
                errors.push_back(
                    fmt::format("{}: no component declares the operation \"{}\"", e.src, e.call));
        }
    return errors;
}

namespace {
// Compares the controller's clips with the animator's own object: track paths are looked up from
// it, and events need one of its components to take them.
void CheckAnimator(const Animator& animator, std::vector<std::string>& errors) {
    const Object& o = animator.object();
    const AnimatorController* c = AnimationLibrary::Get().FindController(animator.controller);
    if (!c) {
        errors.push_back(
            fmt::format("{}: unknown animator controller \"{}\"", o.Path(), animator.controller));
        return;
    }
    std::vector<const AnimationClip*> seen;
    for (auto& s : c->states) {
        // States may share a clip, and each clip is checked once per animator so its faults aren't
        // repeated. A state without a clip was reported by Link.
        if (!s.clip || std::find(seen.begin(), seen.end(), s.clip) != seen.end()) continue;
        seen.push_back(s.clip);
        for (auto& t : s.clip->tracks)
            if (!t.path.empty() && t.path != "." && !o.Find(t.path))
                errors.push_back(fmt::format("{}: no object \"{}\" below {}", t.src, t.path, o.Path()));
        for (auto& e : s.clip->events) {
            bool found = std::any_of(o.Components().begin(), o.Components().end(),
                                     [&](auto& comp) { return comp->HasOperation(e.call); });
            if (!found)
                errors.push_back(
                    fmt::format("{}: no component of {} has the operation \"{}\"", e.src, o.Path(), e.call));
        }
    }
}
} // namespace

// Walks the tree from the root down, checking an object's animators before those of its children,
// and appends to the caller's list without clearing it.
void CheckAnimators(const Object& root, std::vector<std::string>& errors) {
    for (auto& comp : root.Components())
        if (auto* a = dynamic_cast<const Animator*>(comp.get())) CheckAnimator(*a, errors);
    for (auto& child : root.Children())
        CheckAnimators(*child, errors);
}

} // namespace engine
