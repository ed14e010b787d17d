#pragma once
/// ObjectPool: the battle's pools of inactive copies, keyed by template name. A copy is free while
/// it is not active in the hierarchy; a dry pool grows by one copy of its last entry.

#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace battle {

class ObjectPool {
public:
    /// The copies of one pool, first to last. It remembers how far the last search found only
    /// busy copies under one parent, and starts the next search there while that parent has seen
    /// no child hidden or taken away since, so that a pool of thousands of floating numbers is
    /// not walked from its start for every hit.
    struct List : std::vector<engine::Ref<engine::Object>> {
        using vector::vector;
        struct Busy {
            const engine::Object* parent = nullptr;
            uint32_t hidden = 0;
            size_t count = 0;
        };
        Busy busy;
    };
    using Dict = std::map<std::string, List>;

    /// `count` inactive copies of the template `name` under `parent`, registered under the name
    /// unless the name is taken; false (nothing made) when no such template exists. `onCopy` sees
    /// each new copy.
    static bool Create(const std::string& name, engine::Object* parent, Dict& dict, int count,
                       const std::function<void(engine::Object&)>& onCopy = {});
    /// The same from a template already loaded (none, or one of another name, makes nothing).
    static bool CreateFrom(const engine::Object* source, const std::string& name, engine::Object* parent,
                           Dict& dict, int count, const std::function<void(engine::Object&)>& onCopy = {});
    /// An inactive copy of `original` under `parent`, made without waking its components.
    static engine::Object& CopyInactive(const engine::Object& original, engine::Object* parent);
    /// The first free copy; when all are busy, a new inactive copy of the last one is appended
    /// under `growParent` (its own parent when none) and `onGrow` runs before it is returned.
    static engine::Object* Take(List& list, engine::Object* growParent,
                                const std::function<void(engine::Object&)>& onGrow = {});
    static engine::Object* Take(Dict& dict, const std::string& key, engine::Object* growParent);
};

} // namespace battle
