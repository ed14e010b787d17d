#pragma once
/// Component: behaviour attached to a scene object. Override the callbacks you need; declare the
/// fields a scene may set and the operations buttons, clips and delayed calls may call in a static
/// `Describe(engine::Type<T>&)`.
///
/// Order of callbacks: Awake and OnEnable when the object first becomes active (after the whole
/// scene exists), Start once before the first update after that, then FixedUpdate, Update and
/// LateUpdate while active and enabled; OnDisable when hidden (and at unload and quit), OnDestroy
/// last. Routines started here end when the object is hidden; delayed calls survive it.

#include "engine/routines/Routine.h"
#include "engine/scene/Contact.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

#include <string>
#include <string_view>

namespace engine {

class Object;
class Transform;
struct TypeInfo;

class Component : public Lifetime {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const TypeInfo& type() const { return *type_; }
    /// The object's path and the component's type, for messages.
    std::string Describe() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const Contact& contact) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Routines: run at once to their first wait, then resume each frame until done.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a declared operation that returns a Routine, by name.
    RoutineHandle StartRoutine(std::string_view operation, const Value& argument = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Declared operations by name.
    void Call(std::string_view operation, const Value& argument = {});
    bool HasOperation(std::string_view operation) const;
    /// Calls the operation after `delay` seconds of scaled time; repeats every `rate` if > 0.
    void Invoke(std::string_view operation, float delay, Value argument = {});
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

private:
    friend class Object;
    friend class World;
    friend class RoutineScheduler;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableSent_ = false; // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    // Routines of this component the scheduler still lists: hiding an object stops those of
    // each of its components, and most have none, so they need not be looked for.
    unsigned routinesListed_ = 0;
};

} // namespace engine
