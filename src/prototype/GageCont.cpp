/*
 * Keeps the food, mana and rage values moving and mirrors them onto bars, number labels and spawn
 * buttons. Start finds the labels by object name and empties the bars; Update then adds to food
 * and mana once a frame and tells each button's animator whether its price is out of reach.
 * Spending through foodCount and charging through rageCharge come from outside, the latter from an
 * enemy killed by the hero. A button's label is also its price: Cost parses the shown text.
 */
#include "prototype/GageCont.h"

#include "engine/core/Error.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "prototype/BtnCont.h"

#include <fmt/format.h>

namespace prototype {

namespace {

// Gives null when the object or its Text is absent; Show then skips that label, so a scene without
// it still runs.
engine::ui::Text* TextNamed(const char* name) {
    engine::Object* o = engine::World::Get().Find(name);
    return o ? o->Get<engine::ui::Text>() : nullptr;
}

void Show(const engine::Ref<engine::ui::Text>& text, float value) {
    if (text) text->SetText(fmt::format("{:.0f}", value));
}

} // namespace

void GageCont::Describe(engine::Type<GageCont>& type) {
    using G = GageCont;
    type.Field("foodCurent", &G::foodCurent);
    type.Field("foodMax", &G::foodMax);
    type.Field("foodAdd", &G::foodAdd);
    type.Field("foodBarFilled", &G::foodBarFilled);
    type.Field("manaCurent", &G::manaCurent);
    type.Field("manaMax", &G::manaMax);
    type.Field("manaAdd", &G::manaAdd);
    type.Field("manaBarFilled", &G::manaBarFilled);
    type.Field("rageCurent", &G::rageCurent);
    type.Field("rageAdd", &G::rageAdd);
    type.Field("rageMax", &G::rageMax);
    type.Field("rageLevel", &G::rageLevel);
    type.Field("rageBarFilled", &G::rageBarFilled);
    type.Field("arrGoFoodNeeded", &G::arrGoFoodNeeded);
    type.Field("arrGoTranparentBtns", &G::arrGoTranparentBtns);
    type.Operation("foodCount", &G::foodCount);
    type.Operation("rageCharge", &G::rageCharge);
}

void GageCont::Start() {
    foodCurentText = TextNamed("curentFood");
    foodMaxText = TextNamed("maxFood");
    manaCurentText = TextNamed("curentMana");
    manaMaxText = TextNamed("maxMana");
    rageCurentText = TextNamed("skillLv");
    for (auto* fill : {foodBarFilled.Get(), manaBarFilled.Get(), rageBarFilled.Get()})
        if (fill) fill->fillAmount = 0;
}

float GageCont::Cost(const engine::Ref<engine::ui::Text>& text) {
    if (!text) engine::Fail("a spawn button has no cost text");
    return engine::ParseFloat(text->text);
}

// The steps are per frame, not per second: the prototype was tuned that way.
void GageCont::Update() {
    // The test comes before the add, so food can end up to one step above foodMax. From then on
    // the whole block, button flags included, rests until spending brings food back to foodMax or
    // lower.
    if (foodCurent <= foodMax) {
        foodCurent += foodAdd;
        if (foodBarFilled) foodBarFilled->fillAmount = foodCurent / foodMax;
        Show(foodCurentText, foodCurent);
        Show(foodMaxText, foodMax);
        for (size_t i = 0; i < arrGoFoodNeeded.size(); ++i) {
            bool short_ = foodCurent < Cost(arrGoFoodNeeded[i]);
            // The two lists are matched by index; the button list may be shorter or have empty
            // entries, but each cost must still parse.
            if (i < arrGoTranparentBtns.size() && arrGoTranparentBtns[i] && arrGoTranparentBtns[i]->_anim)
                arrGoTranparentBtns[i]->_anim->SetBool("noFood", short_);
        }
    }
    if (manaCurent <= manaMax) {
        manaCurent += manaAdd;
        if (manaBarFilled) manaBarFilled->fillAmount = manaCurent / manaMax;
        Show(manaCurentText, manaCurent);
        Show(manaMaxText, manaMax);
    }
}

void GageCont::foodCount(int index) {
    if (index < 0 || index >= static_cast<int>(arrGoFoodNeeded.size()))
        engine::Fail("no spawn button {}", index);
    foodCurent -= Cost(arrGoFoodNeeded[static_cast<size_t>(index)]);
}

void GageCont::rageCharge() {
    rageCurent += rageAdd;
    if (rageBarFilled) rageBarFilled->fillAmount = rageCurent / rageMax;
    // Points past the maximum are dropped by the reset. With the defaults the first level takes
    // two charges (50, then 100); after that rageMax is 50, so each charge of 50 gives a level.
    if (rageCurent >= rageMax) {
        rageCurent = 0;
        rageMax = 50;
        ++rageLevel;
    }
    Show(rageCurentText, static_cast<float>(rageLevel));
}

} // namespace prototype
