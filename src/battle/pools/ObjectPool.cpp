#include "battle/pools/ObjectPool.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace battle {

engine::Object& ObjectPool::CopyInactive(const engine::Object& original, engine::Object* parent) {
    auto& world = engine::World::Get();
    // Copies are born under a hidden holder so that they do not wake before they are wanted.
    engine::Object& holder = world.Create("PoolStaging");
    holder.SetActive(false);
    engine::Object& copy = world.Instantiate(original, &holder, true);
    copy.SetActive(false);
    copy.SetParent(parent, true);
    world.Destroy(holder);
    return copy;
}

bool ObjectPool::Create(const std::string& name, engine::Object* parent, Dict& dict, int count,
                        const std::function<void(engine::Object&)>& onCopy) {
    engine::Object* source =
        engine::SceneLoader::HasTemplate(name) ? engine::SceneLoader::Template(name) : nullptr;
    return CreateFrom(source, name, parent, dict, count, onCopy);
}

bool ObjectPool::CreateFrom(const engine::Object* source, const std::string& name, engine::Object* parent,
                            Dict& dict, int count, const std::function<void(engine::Object&)>& onCopy) {
    if (!source || source->Name() != name) return false;
    List copies;
    for (int i = 0; i < count; ++i) {
        engine::Object& copy = CopyInactive(*source, parent);
        if (onCopy) onCopy(copy);
        copies.emplace_back(&copy);
    }
    dict.try_emplace(name, std::move(copies));
    return true;
}

namespace {
// Extends the run of busy copies to `count` while they keep one parent; a gone copy or one under
// another parent ends it, since that parent would not say when the copy is hidden.
void Remember(ObjectPool::List::Busy& busy, size_t count, const engine::Object* copy) {
    if (busy.count + 1 != count) return; // the run already ended
    const engine::Object* parent = copy ? copy->Parent() : nullptr;
    if (!parent || (busy.parent && parent != busy.parent)) return;
    if (!busy.parent) busy = {parent, parent->ChildrenHidden(), 0};
    busy.count = count;
}
} // namespace

engine::Object* ObjectPool::Take(List& list, engine::Object* growParent,
                                 const std::function<void(engine::Object&)>& onGrow) {
    if (list.empty()) return nullptr;
    List::Busy& busy = list.busy;
    size_t from = 0;
    if (busy.parent && busy.count <= list.size() && busy.parent->ChildrenHidden() == busy.hidden)
        from = busy.count;
    else
        busy = {};
    for (size_t i = from; i < list.size(); ++i) {
        engine::Object* o = list[i].Get();
        // The copy handed out stays outside the run: its taker may leave it hidden.
        if (o && !o->ActiveInHierarchy()) return o;
        Remember(busy, i + 1, o);
    }
    engine::Object* last = list.back().Get();
    if (!last) return nullptr;
    engine::Object& copy = CopyInactive(*last, growParent ? growParent : last->Parent());
    if (onGrow) onGrow(copy);
    list.emplace_back(&copy);
    return &copy;
}

engine::Object* ObjectPool::Take(Dict& dict, const std::string& key, engine::Object* growParent) {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : Take(it->second, growParent);
}

} // namespace battle
