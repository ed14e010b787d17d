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
    if (b < a) std::swap(a, b);
    ignoredTags_.insert({std::move(a), std::move(b)});
}

bool ContactSystem::Ignores(const std::string& a, const std::string& b) const {
    if (ignoredTags_.empty()) return false;
    return a < b ? ignoredTags_.contains({a, b}) : ignoredTags_.contains({b, a});
}

void ContactSystem::Add(BoxCollider& collider) {
    colliders_.push_back(&collider);
}

void ContactSystem::Remove(BoxCollider& collider) {
    std::erase(colliders_, &collider);
}

namespace {
struct Found {
    Ref<BoxCollider> a, b;
    uint64_t idA, idB;
    Rect boundsA, boundsB;
};

void Report(Object& to, const Contact& contact) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : to.Components())
        receivers.emplace_back(c.get());
    for (auto& ref : receivers)
        if (Component* c = ref.Get())
            World::RunCallback(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(contact); });
}
} // namespace

void ContactSystem::Step() {
    entries_.clear();
    for (BoxCollider* c : colliders_)
        if (c->enabled() && c->isTrigger) entries_.push_back({c, c->ContactId(), c->WorldBounds()});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& l, const Entry& r) { return l.bounds.x < r.bounds.x; });

    // Sweep: each box is compared only with the boxes whose x range is still open.
    std::vector<std::pair<uint64_t, uint64_t>> now;
    std::vector<Found> fresh;
    pairTests_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        for (size_t j = i + 1; j < entries_.size() && entries_[j].bounds.x < a.bounds.XMax(); ++j) {
            const Entry& b = entries_[j];
            ++pairTests_;
            if (!(a.bounds.y < b.bounds.YMax() && b.bounds.y < a.bounds.YMax())) continue;
            Object& oa = a.collider->object();
            Object& ob = b.collider->object();
            if (&oa == &ob || Ignores(oa.Tag(), ob.Tag())) continue;
            std::pair<uint64_t, uint64_t> key = std::minmax(a.id, b.id);
            now.push_back(key);
            if (!std::binary_search(touching_.begin(), touching_.end(), key))
                fresh.push_back({a.collider, b.collider, a.id, b.id, a.bounds, b.bounds});
        }
    }
    std::sort(now.begin(), now.end());
    touching_ = std::move(now);

    // The order of a step's reports follows the sweep, so it is the same from run to run.
    for (Found& f : fresh) {
        BoxCollider* a = f.a.Get();
        BoxCollider* b = f.b.Get();
        if (!a || !b || a->ContactId() != f.idA || b->ContactId() != f.idB) continue;
        Contact aboutB{&b->object(), b, f.boundsB};
        Contact aboutA{&a->object(), a, f.boundsA};
        Ref<Object> objectB(&b->object());
        Report(a->object(), aboutB);
        if (Object* ob = objectB.Get()) Report(*ob, aboutA);
    }
}

} // namespace engine
