#pragma once
/// Ref<T>: a handle to a scene object or component that reads as absent once its target is gone.
/// Using an absent Ref through -> or * throws engine::Error instead of touching freed memory.

#include "engine/core/Error.h"

#include <memory>
#include <type_traits>

namespace engine {

/// What objects and components hand out so that Refs can tell whether they still live.
class Lifetime {
public:
    ~Lifetime() { ++ended_; }
    std::weak_ptr<const void> Token() const { return token_; }
    bool IsAlive() const { return token_ != nullptr; }
    /// How many objects and components have been freed so far: a holder of plain pointers that
    /// saw this number unchanged knows its targets all still live, without asking each of them.
    static unsigned long long Ended() { return ended_; }

protected:
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
    static inline unsigned long long ended_ = 0;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Lifetime*>(target)->Token();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T& Checked() const {
        T* t = Get();
        if (!t) throw Error("absent reference");
        return *t;
    }
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
