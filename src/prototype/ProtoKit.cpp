/*
 * Creates copies of scene templates and drives the health bars that show for a moment after a hit.
 * Both spawn functions copy first, place second and activate last, so the position is set before
 * the copy is switched on. A missing template yields nullptr, so the result needs a test before
 * use.
 */
#include "prototype/ProtoKit.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace prototype {

namespace {

void SetOrder(engine::Object& o, int order) {
    for (auto& c : o.Components()) {
        if (auto* sprite = dynamic_cast<engine::render::SpriteRenderer*>(c.get()))
            sprite->sortingOrder = order;
        if (auto* group = dynamic_cast<engine::render::SortingGroup*>(c.get())) group->sortingOrder = order;
    }
    for (auto& child : o.Children())
        SetOrder(*child, order);
}

// The bar is taken by value so that the coroutine frame holds its own Ref through the wait; a
// reference could dangle by the time the second is over.
engine::Routine HideLater(engine::Ref<engine::Object> bar) {
    co_await engine::Seconds(1);
    if (bar) bar->SetActive(false);
}

} // namespace

engine::Object* Spawn(const std::string& name, engine::Vec3 position, int order) {
    engine::Object* original = engine::SceneLoader::Template(name);
    if (!original) return nullptr;
    engine::Object& copy = engine::World::Get().Instantiate(*original);
    copy.transform.SetPosition(position);
    copy.transform.SetLocalRotation(0);
    if (order >= 0) SetOrder(copy, order);
    copy.SetActive(true);
    return &copy;
}

engine::Object* SpawnOnScreen(const std::string& name, engine::Vec3 position) {
    engine::Object* original = engine::SceneLoader::Template(name);
    engine::Object* root = engine::World::Get().FindWithTag("Canvas");
    auto* camera = engine::render::Camera::Main();
    auto* canvas = root ? root->Get<engine::ui::Canvas>() : nullptr;
    if (!original || !canvas || !camera) return nullptr;
    engine::Object& copy = engine::World::Get().Instantiate(*original, root);
    // Aims 1.3 world units above the given point: a y of 2 becomes 3.3 before the change to window
    // and then canvas coordinates.
    engine::Vec2 at = canvas->Space().ToCanvas(camera->WorldToWindow({position.x, position.y + 1.3f}));
    copy.transform.anchorMin = copy.transform.anchorMax = {0, 0};
    copy.transform.SetAnchoredPosition(at);
    copy.transform.MarkDirty();
    copy.SetActive(true);
    return &copy;
}

void SetFill(const engine::Ref<engine::Object>& fill, float ratio) {
    if (!fill) return;
    engine::Vec2 scale = fill->transform.LocalScale();
    // Negative ratios clamp to 0, so overkill can't mirror the bar. There is no upper clamp.
    scale.x = std::max(0.0f, ratio);
    fill->transform.SetLocalScale(scale);
}

int ZeroOrOne() {
    return engine::Random::Range(0, 2);
}

void FlashBar(engine::Component& owner, const engine::Ref<engine::Object>& bar) {
    if (bar) bar->SetActive(true);
    // Cancels the hide still pending from an earlier hit: with hits at 0 and 0.6 seconds, the bar
    // goes at 1.6 instead of 1. The owner's other routines stop too.
    owner.StopAllRoutines();
    owner.StartRoutine(HideLater(bar));
}

} // namespace prototype
