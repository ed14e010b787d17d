#pragma once
/// GageCont: the prototype's three gauges. Food and mana fill by a fixed amount every frame up to
/// their maximum; each spawn button pays its cost in food, which may run below zero; a hero's kill
/// charges rage, and a full rage gauge raises the rage level.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace prototype {

class BtnCont;

class GageCont : public engine::Component {
public:
    float foodCurent = 0, foodMax = 100, foodAdd = 0.2f;
    engine::Ref<engine::ui::Image> foodBarFilled;
    float manaCurent = 0, manaMax = 100, manaAdd = 0.1f;
    engine::Ref<engine::ui::Image> manaBarFilled;
    float rageCurent = 0, rageAdd = 50, rageMax = 100;
    int rageLevel = 0;
    engine::Ref<engine::ui::Image> rageBarFilled;
    std::vector<engine::Ref<engine::ui::Text>> arrGoFoodNeeded;
    std::vector<engine::Ref<BtnCont>> arrGoTranparentBtns;

    static void Describe(engine::Type<GageCont>& type);
    void Start() override;
    void Update() override;
    void foodCount(int index);
    void rageCharge();

private:
    static float Cost(const engine::Ref<engine::ui::Text>& text);
    engine::Ref<engine::ui::Text> foodCurentText, foodMaxText, manaCurentText, manaMaxText, rageCurentText;
};

} // namespace prototype
