#pragma once
/// SandBoxPanel: the bench scene's small overlay. It lays out one button per enemy slot of the
/// bench (each sends one of that kind onto the field) and runs the bench's commands, so that a
/// designer can try units out without the inspector.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace devtools {

class SandBoxPanel : public engine::Component {
public:
    static void Describe(engine::Type<SandBoxPanel>& type);

    /// The hidden button copied once per enemy slot, and where the copies go.
    engine::Ref<engine::Object> enemyButton, enemyGrid;

    void Start() override;

    /// Sends one enemy of the kind that enemy slot k holds.
    void SpawnEnemy(int k);
    /// Re-reads the edited values into every pooled unit.
    void ApplyEdits();
    /// Reloads every slot from the tables at the slot's level, then applies it.
    void ReloadTables();
    void ResetPools();
};

} // namespace devtools
