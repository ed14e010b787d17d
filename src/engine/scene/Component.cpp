/*
 * Carries out what a component is asked to do: switching it on and off, running its routines and
 * calling its declared operations by name. Operation names are looked up through type_, while
 * routines and delayed calls are handed to the shared RoutineScheduler with the component as their
 * owner. Object::Add sets object_ and type_ after construction, so nearly all of this needs a
 * component that already belongs to an object.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform;
}

// A missing object or type reads as "?", so a message can be made even about a component that was
// not added yet.
std::string Component::Describe() const {
    return (object_ ? object_->Path() : std::string("?")) + " (" + (type_ ? type_->name : "?") + ")";
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is hidden only the flag changes and no callback runs. The scene loader
    // relies on this when it applies "enabled" to a half-built tree.
    if (!object_->ActiveInHierarchy()) return;
    if (enabled && !enableSent_) {
        // Set before the callback, so that an OnEnable which calls SetEnabled(false) gets its
        // matching OnDisable.
        enableSent_ = true;
        World::RunCallback(*this, "OnEnable", [this] { OnEnable(); });
        World::Get().QueueStart(*this);
    } else if (!enabled && enableSent_) {
        enableSent_ = false;
        World::RunCallback(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A hidden object runs no routines: the routine is dropped unstarted.
    if (!object_ || !object_->ActiveInHierarchy()) {
        LogWarning("{}: routine not started, the object is hidden", Describe());
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view operation, const Value& argument) {
    const OperationInfo* op = type_->FindOperation(operation);
    if (!op) Fail("{} has no operation {}", Describe(), operation);
    op->call(*this, argument);
    return {};
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const_cast<RoutineHandle&>(handle).Stop();
}
void Component::StopAllRoutines() {
    RoutineScheduler::Get().StopAll(*this);
}

void Component::Call(std::string_view operation, const Value& argument) {
    const OperationInfo* op = type_->FindOperation(operation);
    if (!op) Fail("{} has no operation {}", Describe(), operation);
    op->call(*this, argument);
}

bool Component::HasOperation(std::string_view operation) const {
    return type_ && type_->FindOperation(operation) != nullptr;
}

void Component::Invoke(std::string_view operation, float delay, Value argument) {
    // Checked at once, so that a wrong name fails at the caller and not after the delay.
    if (!HasOperation(operation)) Fail("{} has no operation {}", Describe(), operation);
    RoutineScheduler::Get().Invoke(*this, std::string(operation), delay, 0, std::move(argument));
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    if (!HasOperation(operation)) Fail("{} has no operation {}", Describe(), operation);
    RoutineScheduler::Get().Invoke(*this, std::string(operation), delay, rate, {});
}

void Component::CancelInvoke(std::string_view operation) {
    RoutineScheduler::Get().CancelInvoke(*this, operation);
}
void Component::CancelInvoke() {
    RoutineScheduler::Get().CancelInvoke(*this, "");
}
bool Component::IsInvoking(std::string_view operation) const {
    return RoutineScheduler::Get().IsInvoking(*this, operation);
}

} // namespace engine
