/*
 * Finds newly overlapping trigger boxes and reports them to the components of both objects. Step
 * snapshots the enabled colliders into entries_, sorts them by left edge and sweeps, with TestPair
 * recording every overlap in now_ and those absent from touching_ in fresh_. The two sets then
 * swap, so a lasting overlap is reported once and a pair that parts and meets again is reported
 * anew. Callbacks run last, from fresh_ and parties_.
 */
#include "engine/contacts/ContactSystem.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

ContactSystem& ContactSystem::Get() {
    static ContactSystem system;
    return system;
}

void ContactSystem::IgnoreTags(std::string a, std::string b) {
    // Pairs are stored smaller name first, the order Ignores looks them up in, so either argument
    // order works.
    if (b < a) std::swap(a, b);
    ignoredTags_.insert({std::move(a), std::move(b)});
    // Tag indices and the tables built on them are dropped together; the next Step rebuilds them
    // through TagIndex.
    tagNames_.clear();
    ignoredByIndex_.clear();
    touchable_.clear();
}

bool ContactSystem::Ignores(const std::string& a, const std::string& b) const {
    if (ignoredTags_.empty()) return false;
    return a < b ? ignoredTags_.contains({a, b}) : ignoredTags_.contains({b, a});
}

void ContactSystem::HearIgnoredTags(const TypeInfo& type) {
    if (std::find(wideTypes_.begin(), wideTypes_.end(), &type) == wideTypes_.end())
        wideTypes_.push_back(&type);
}

void ContactSystem::Add(BoxCollider& collider) {
    colliders_.push_back(&collider);
}

void ContactSystem::Remove(BoxCollider& collider) {
    std::erase(colliders_, &collider);
}

namespace {
void Report(Object& to, const Contact& contact) {
    to.CallComponents(
        [](Component&) { return true; },
        [&](Component& c) { World::RunCallback(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(contact); }); });
}

bool Listens(const Object& o) {
    for (auto& c : o.Components())
        if (c->type().trigger) return true;
    return false;
}

bool HoldsAny(const Object& o, const std::vector<const TypeInfo*>& types) {
    if (types.empty()) return false;
    for (auto& c : o.Components())
        if (std::find(types.begin(), types.end(), &c->type()) != types.end()) return true;
    return false;
}
} // namespace

void ContactSystem::PairSet::Clear(size_t expected) {
    size_t size = slots_.size();
    // Doubling keeps the size a power of two, which SlotOf's mask needs. Expecting 20 pairs takes
    // 16 slots to 64, the first size not below 40.
    while (size < expected * 2)
        size *= 2;
    if (++round_ == 0) {
        // Once in four billion rounds the stamps start again from a wiped table.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        round_ = 1;
    }
    if (slots_.size() < size) slots_.resize(size);
    count_ = 0;
}

size_t ContactSystem::PairSet::SlotOf(Key key) const {
    uint64_t h = key.first * 0x9E3779B97F4A7C15ull ^ (key.second + 0x632BE59BD9B4E019ull + (key.first << 6));
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

void ContactSystem::PairSet::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    // Only slots stamped with the current round are live, so stale ones are left behind. The new
    // slots carry stamp 0, which lets the round restart at 1.
    const uint32_t round = round_;
    round_ = 1;
    count_ = 0;
    for (const Slot& s : old)
        if (s.round == round) Insert(s.key);
}

void ContactSystem::PairSet::Insert(Key key) {
    // At least half the slots stay free, so a probe always reaches a free one and ends. With 16
    // slots the ninth key triggers growth to 32.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    for (size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        Slot& s = slots_[i];
        if (s.round != round_) {
            s = {key, round_};
            ++count_;
            return;
        }
        if (s.key == key) return;
    }
}

bool ContactSystem::PairSet::Contains(Key key) const {
    for (size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& s = slots_[i];
        // Keys are never removed singly, so the first free slot proves the key absent.
        if (s.round != round_) return false;
        if (s.key == key) return true;
    }
}

int ContactSystem::TagIndex(const std::string& tag) {
    for (size_t i = 0; i < tagNames_.size(); ++i)
        if (tagNames_[i] == tag) return static_cast<int>(i);
    tagNames_.push_back(tag);
    const size_t n = tagNames_.size();
    // A new tag changes the table's width, so all of it is refilled. With 3 tags, the pair (1, 2)
    // sits at 1 * 3 + 2 = 5. Existing tags keep their indices, so entries already made this step
    // stay valid.
    ignoredByIndex_.assign(n * n, 0);
    touchable_.assign(n, {});
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b) {
            ignoredByIndex_[a * n + b] = Ignores(tagNames_[a], tagNames_[b]) ? 1 : 0;
            if (!ignoredByIndex_[a * n + b]) touchable_[a].push_back(static_cast<int>(b));
        }
    return static_cast<int>(n - 1);
}

void ContactSystem::TestPair(size_t first, size_t second) {
    const Entry& a = entries_[first];
    const Entry& b = entries_[second];
    ++pairTests_;
    // The sweep has settled x, so only y is compared. Boxes that merely share an edge do not
    // touch.
    if (!(a.bounds.y < b.bounds.YMax() && b.bounds.y < a.bounds.YMax())) return;
    if (a.object == b.object) return;
    // Smaller id first, so the key is the same whichever box the sweep reaches first in a later
    // step.
    std::pair<uint64_t, uint64_t> key = std::minmax(a.id, b.id);
    now_.Insert(key);
    if (!touching_.Contains(key)) fresh_.push_back({first, second, a.id, b.id, a.bounds, b.bounds});
}

void ContactSystem::Step() {
    entries_.clear();
    for (BoxCollider* c : colliders_)
        if (c->enabled() && c->isTrigger)
            entries_.push_back({c, &c->object(), c->ContactId(), c->WorldBounds(),
                                TagIndex(c->object().Tag()), Listens(c->object()),
                                HoldsAny(c->object(), wideTypes_)});
    // The id breaks ties between equal left edges, giving one definite order.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& l, const Entry& r) {
        return l.bounds.x < r.bounds.x || (l.bounds.x == r.bounds.x && l.id < r.id);
    });

    // Sweep along x: each box meets the boxes whose x range is still open when it starts, of the
    // tags its own may touch. A box nobody listens to meets only the listening ones. The boxes of
    // objects that meet every tag are open apart from the others, and meet and are met by all.
    now_.Clear(touching_.Size());
    fresh_.clear();
    // Read after the entries are built, since TagIndex may add tags there.
    const size_t tags = tagNames_.size();
    openListening_.resize(tags);
    openQuiet_.resize(tags);
    for (size_t t = 0; t < tags; ++t) {
        openListening_[t].clear();
        openQuiet_[t].clear();
    }
    openWide_.clear();
    pairTests_ = 0;
    auto meet = [&](std::vector<size_t>& open, size_t j, bool quietToo) {
        const float x = entries_[j].bounds.x;
        for (size_t k = 0; k < open.size();) {
            // Later boxes start no further left, so a box that ends here can be dropped for good.
            // The last one takes its place, and k stays put so that it is examined too.
            if (entries_[open[k]].bounds.XMax() <= x) {
                open[k] = open.back();
                open.pop_back();
                continue;
            }
            if (quietToo || entries_[open[k]].listens) TestPair(open[k], j);
            ++k;
        }
    };
    for (size_t j = 0; j < entries_.size(); ++j) {
        const Entry& e = entries_[j];
        if (e.wide) {
            for (size_t t = 0; t < tags; ++t) {
                meet(openListening_[t], j, true);
                if (e.listens) meet(openQuiet_[t], j, true);
            }
        } else {
            for (int t : touchable_[static_cast<size_t>(e.tag)]) {
                meet(openListening_[static_cast<size_t>(t)], j, true);
                if (e.listens) meet(openQuiet_[static_cast<size_t>(t)], j, true);
            }
        }
        // openWide_ mixes listening and quiet boxes, so a quiet box asks meet to skip the quiet
        // ones.
        meet(openWide_, j, e.listens);
        if (e.wide)
            openWide_.push_back(j);
        else
            (e.listens ? openListening_ : openQuiet_)[static_cast<size_t>(e.tag)].push_back(j);
    }
    std::swap(touching_, now_);

    // The order of a step's reports follows the sweep, so it is the same from run to run.
    std::sort(fresh_.begin(), fresh_.end(), [](const Found& l, const Found& r) {
        return l.first != r.first ? l.first < r.first : l.second < r.second;
    });
    parties_.clear();
    for (const Found& f : fresh_)
        parties_.emplace_back(entries_[f.first].collider, entries_[f.second].collider);
    for (size_t i = 0; i < fresh_.size(); ++i) {
        const Found& f = fresh_[i];
        BoxCollider* a = parties_[i].first.Get();
        BoxCollider* b = parties_[i].second.Get();
        // Earlier callbacks may have destroyed a collider, leaving null, or disabled it, making
        // its id 0. One enabled again has a new id and is dropped as well.
        if (!a || !b || a->ContactId() != f.idA || b->ContactId() != f.idB) continue;
        // The bounds are those measured for the sweep, whatever callbacks have moved since.
        Contact aboutB{&b->object(), b, f.boundsB};
        Contact aboutA{&a->object(), a, f.boundsA};
        // Taken before the first report, whose callbacks may destroy the second object.
        Ref<Object> objectB(&b->object());
        Report(a->object(), aboutB);
        if (Object* ob = objectB.Get()) Report(*ob, aboutA);
    }
    parties_.clear();
}

} // namespace engine
