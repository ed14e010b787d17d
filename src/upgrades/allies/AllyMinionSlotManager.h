#pragma once
/// AllyMinionSlotManager: the ally screen's list of the ten deploy slots. Touching a slot shows
/// its three units on the panels; a locked slot can be chosen and shows its units' lock covers.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "upgrades/allies/AllyMinionSlotItem.h"

#include <vector>

namespace upgrades {

class AllyMinionSlotManager : public engine::Component {
public:
    static void Describe(engine::Type<AllyMinionSlotManager>& type) {
        type.Child("slotBox", &AllyMinionSlotManager::slotBox, "SlotBox");
        type.Operation("SetInfo", &AllyMinionSlotManager::SetInfo);
    }

    static inline engine::Ref<AllyMinionSlotManager> instance;
    engine::Ref<engine::Object> slotBox;
    int selectedIndex = 0;
    std::vector<engine::Ref<AllyMinionSlotItem>> allyMinionSlotList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Runs every entry's selection look.
    void SelectedSlotFunc();
    void SetInfo();
};

} // namespace upgrades
