#pragma once
/// UpgradeItemSlot: a cost item as the upgrade screens show it: icon, level, how many are held
/// (dimmed when none), and for a made item whether its recipe can be mixed now.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace upgrades {

class UpgradeItemSlot : public engine::Component {
public:
    enum class MixMark { Normal = 0, Mixable = 1, NotMixable = 2 };

    static void Describe(engine::Type<UpgradeItemSlot>& type) {
        type.Child("icon", &UpgradeItemSlot::icon, "icon");
        type.Child("count", &UpgradeItemSlot::count, "count");
        type.Child("level", &UpgradeItemSlot::level, "level/txt");
        type.Child("mixable", &UpgradeItemSlot::mixable, "mixable");
        type.Child("notMixable", &UpgradeItemSlot::notMixable, "notMixable");
    }

    int id = -1;
    int tab = 3;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> count, level;
    engine::Ref<engine::Object> mixable, notMixable;

    /// Shows an item and returns how many are held.
    int SetItem(int itemId);
    void SetMixMark(MixMark mark);
};

} // namespace upgrades
