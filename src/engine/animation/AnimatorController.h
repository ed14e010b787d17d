#pragma once
/// AnimatorController: the state machine an Animator runs, read from Animations/**.xml:
///
///     <Controller name="infantry" entry="Walk">
///       <Parameter name="battleState" type="int" default="0"/>
///       <Parameter name="stun" type="trigger"/>
///       <State name="Walk" clip="inf_walk"/>
///       <State name="Die" clip="inf_die" speed="1" loop="false"/>
///       <Transition from="Any" to="Die" when="battleState == 4"/>
///       <Transition from="Attack" to="Idle" exitTime="1"/>
///       <Transition from="Idle" to="Stunned" when="stun &amp;&amp; battleState == 99"/>
///     </Controller>
///
/// Parameters are int, float, bool or trigger (a bool that stays set until a transition takes
/// it). A condition is `name` (bool or trigger set), `!name`, or `name OP number` with == != < >
/// <= >=, joined by &&. `exitTime` is a fraction of the clip: the transition waits until the state
/// has played that far. "Any" transitions never restart the state they would go to, unless
/// self="true". A state's `loop` defaults to its clip's.
///
/// `rests="true"` says that nothing but the controller's clips moves what they animate (a spent
/// shot's spark, a tombstone, a hit flash's resting colours): while a clip stands still (between
/// keys of equal values, past its end, or looping a single pose) and no transition can be taken
/// (no parameter written, no exit time reached), its animator leaves the parts alone and only
/// counts the time; and a track past its last key is not written again. Without it a still clip
/// still puts back, every frame, whatever game code moved.

#include "engine/animation/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Int;
    float defaultValue = 0;
};

struct Condition {
    enum class Op { IsSet, IsClear, Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
    int parameter = -1;
    Op op = Op::IsSet;
    float value = 0;
};

struct AnimatorState {
    std::string name;
    std::string clipName;
    const AnimationClip* clip = nullptr; // set when the library links its files
    float speed = 1;
    int loop = -1; // -1: as the clip says
    std::string src;
    bool Loops() const { return loop < 0 ? clip && clip->loop : loop == 1; }
};

struct AnimatorTransition {
    int from = -1; // -1: any state
    int to = 0;
    std::vector<Condition> conditions;
    float exitTime = -1; // < 0: none
    bool toSelf = false;
    std::string src;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entry = 0;
    bool rests = false;
    std::string src;

    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;
    /// The transitions that may leave `state`, in the order they are tried: those from any state
    /// first, then the state's own, each in file order.
    const std::vector<int>& TransitionsFrom(int state) const;

private:
    mutable std::vector<std::vector<int>> from_;
    mutable size_t fromCounted_ = 0; // transitions when from_ was made
};

} // namespace engine
