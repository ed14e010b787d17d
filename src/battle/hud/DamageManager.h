#pragma once
/// DamageManager: places a floating number over an HP bar for each change of its hit points.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class HPManager;

class DamageManager : public engine::Component {
public:
    static void Describe(engine::Type<DamageManager>& type);
    static inline engine::Ref<DamageManager> instance;

    /// The number objects; the factory's pool when it has one, else copies of this template.
    engine::Ref<engine::Object> floatDmgTemplate;

    void Awake() override;
    void CallFloatingDamageObj(int damage, HPManager& bar);

private:
    engine::Object* FreeNumber();
    std::vector<engine::Ref<engine::Object>> numbers;
};

} // namespace battle
