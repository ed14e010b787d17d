#pragma once
/// FoodFightManager: marks a battle scene as the food fight (the battle looks for an object of
/// this name) and draws the items the ally wagon gathers. Nothing in the game opens that scene yet.

#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace campaign::foodfight {

class FoodFightManager : public engine::Component {
public:
    static void Describe(engine::Type<FoodFightManager>& type) { (void)type; }
    static inline engine::Ref<FoodFightManager> instance;

    data::FoodFightFoodFightData foodFightData{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetItemDrawingLots();
};

} // namespace campaign::foodfight
