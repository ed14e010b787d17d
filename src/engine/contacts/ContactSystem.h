#pragma once
/// ContactSystem: after each fixed step's callbacks, finds the box colliders that began to overlap
/// since the last step and sends OnTriggerEnter to every component of both objects. Boxes are
/// sorted along x and swept, so a crowded lane costs about the number of real neighbours, never
/// the square of its size. Pairs whose tags are declared apart are never reported.
///
/// All pairs of a step are found before any is reported. Both parties of a pair hear of it even
/// if the first one hides itself in its callback; a later pair of that step whose collider has
/// been disabled by then is dropped.

#include "engine/contacts/BoxCollider.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ContactSystem {
public:
    static ContactSystem& Get();

    /// Objects tagged `a` never touch objects tagged `b` (the same tag twice: never each other).
    void IgnoreTags(std::string a, std::string b);
    bool Ignores(const std::string& a, const std::string& b) const;

    /// One fixed step's worth of contact finding and reporting.
    void Step();

    /// How many box pairs the last step compared in y after the sweep along x.
    long LastPairTests() const { return pairTests_; }

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

private:
    struct Entry {
        BoxCollider* collider;
        uint64_t id;
        Rect bounds;
    };
    std::vector<BoxCollider*> colliders_;
    std::vector<Entry> entries_;
    std::vector<std::pair<uint64_t, uint64_t>> touching_; // sorted
    std::set<std::pair<std::string, std::string>> ignoredTags_;
    long pairTests_ = 0;
};

} // namespace engine
