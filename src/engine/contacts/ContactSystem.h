#pragma once
/// ContactSystem: after each fixed step's callbacks, finds the box colliders that began to overlap
/// since the last step and sends OnTriggerEnter to every component of both objects. Boxes are
/// sorted along x and swept, so a crowded lane costs about the number of real neighbours, never
/// the square of its size. Pairs whose tags are declared apart are never reported, nor compared:
/// the sweep keeps its open boxes by tag, and a box meets only the tags its own may touch. An
/// object holding a component of a type named by `HearIgnoredTags` still meets every tag: a few
/// such objects keep hearing of a crowd whose members no longer hear of each other.
///
/// Only pairs where at least one object has a component that hears of contacts are tracked, so
/// two crowds of plain bodies cost nothing against each other. All pairs of a step are found
/// before any is reported. Both parties of a pair hear of it even
/// if the first one hides itself in its callback; a later pair of that step whose collider has
/// been disabled by then is dropped.

#include "engine/contacts/BoxCollider.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TypeInfo;

class ContactSystem {
public:
    static ContactSystem& Get();

    /// Objects tagged `a` never touch objects tagged `b` (the same tag twice: never each other).
    void IgnoreTags(std::string a, std::string b);
    bool Ignores(const std::string& a, const std::string& b) const;
    /// Objects with a component of this type meet every tag, the ignored ones too.
    void HearIgnoredTags(const TypeInfo& type);

    /// One fixed step's worth of contact finding and reporting.
    void Step();

    /// How many box pairs the last step compared in y after the sweep along x.
    long LastPairTests() const { return pairTests_; }

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

private:
    // The pairs touching in one step, hashed: a crowd touches tens of thousands of pairs, and
    // each step asks of every pair whether it touched in the last one.
    class PairSet {
    public:
        using Key = std::pair<uint64_t, uint64_t>; // collider contact ids, both above 0
        void Clear(size_t expected);
        void Insert(Key key);
        bool Contains(Key key) const;
        size_t Size() const { return count_; }

    private:
        // A slot is taken only if it carries the current round: clearing the set starts a new
        // round instead of wiping a table as large as the largest crowd ever seen.
        struct Slot {
            Key key;
            uint32_t round = 0;
        };
        size_t SlotOf(Key key) const;
        void Grow();
        std::vector<Slot> slots_{16};
        uint32_t round_ = 1;
        size_t count_ = 0;
    };
    struct Entry {
        BoxCollider* collider;
        const Object* object;
        uint64_t id;
        Rect bounds;
        int tag;      // index into tagNames_
        bool listens; // a component of its object hears of contacts
        bool wide;    // its object meets every tag (see HearIgnoredTags)
    };
    struct Found {
        size_t first, second; // entries in sweep order
        uint64_t idA, idB;
        Rect boundsA, boundsB;
    };
    int TagIndex(const std::string& tag);
    void TestPair(size_t first, size_t second);

    std::vector<BoxCollider*> colliders_;
    std::vector<Entry> entries_;
    // Boxes whose x range the sweep is still inside, by tag index.
    std::vector<std::vector<size_t>> openListening_, openQuiet_;
    std::vector<size_t> openWide_; // of any tag
    std::vector<const TypeInfo*> wideTypes_;
    std::vector<std::vector<int>> touchable_; // for each tag index, the tags it may touch
    PairSet touching_, now_;
    std::vector<Found> fresh_;
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>>
        parties_; // the fresh pairs, held while reported
    std::set<std::pair<std::string, std::string>> ignoredTags_;
    std::vector<std::string> tagNames_;
    std::vector<char> ignoredByIndex_; // tagNames_.size() squared
    long pairTests_ = 0;
};

} // namespace engine
