#pragma once
/// SortingGroup: makes the sprites of this object's subtree sort as one item, at this object's
/// world z and `sortingOrder`; inside the group its sprites draw in hierarchy order (later in
/// front), so a figure's parts never interleave with another figure's.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::render {

class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type) {
        type.Field("sortingOrder", &SortingGroup::sortingOrder);
    }
    int sortingOrder = 0;
};

} // namespace engine::render
