/*
 * Moves a claimed reward's icon towards the strongbox in fixed steps. Launch rehangs the icon
 * under a holder without a visible jump and sets isStart; FixedUpdate then closes the gap until
 * the icon reaches the box, hides it and lowers the officer's flag.
 */
#include "economy/daily/RewardFlyingItemManager.h"

#include "engine/core/Time.h"

namespace economy::daily {

namespace {

// Where a rect's centre lies in the holder's own frame, measured from its lower-left corner.
engine::Vec2 CentreIn(const engine::Object& holder, const engine::Object& o) {
    // For a holder at x 100 and an icon at x 300 that is 40 wide, the centre lies at 300 + 20 -
    // 100 = 220.
    auto r = o.transform.WorldRect();
    auto h = holder.transform.WorldRect();
    return {r.x + r.w / 2 - h.x, r.y + r.h / 2 - h.y};
}

} // namespace

void RewardFlyingItemManager::Awake() {
    img = object().Get<engine::ui::Image>();
}

// A sprite set before Awake has run is dropped, because img is still empty.
void RewardFlyingItemManager::SetImage(const std::string& sprite) {
    if (img) img->SetSprite(sprite);
}

void RewardFlyingItemManager::OnSetAnimPerson(engine::Animator* anim, const std::string& animParam) {
    animPerson = anim;
    paramAnimPerson = animParam;
}

void RewardFlyingItemManager::Launch(engine::Object& holder) {
    // Place and size are measured before the parent changes, since both depend on the old one.
    auto at = CentreIn(holder, object());
    auto size = object().transform.SizeInCanvas();
    object().SetParent(&holder, false);
    auto& t = object().transform;
    // With both anchors in the lower-left corner and the pivot in the middle, anchoredPosition
    // means the same as the result of CentreIn.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = size;
    t.anchoredPosition = at;
    t.MarkDirty();
    object().SetActive(true);
    isStart = true;
}

void RewardFlyingItemManager::FixedUpdate() {
    if (!isStart || !safeBackRT || !object().Parent()) return;
    auto& holder = *object().Parent();
    auto target = CentreIn(holder, *safeBackRT);
    auto& t = object().transform;
    // At speed 8 and a step of 0.02 seconds k is 0.16, so a gap of 200 shrinks by 32 to 168, then
    // by about 27. The product has to stay below 1, or the icon would jump past the box.
    float k = speed * engine::Time::FixedDeltaTime();
    t.anchoredPosition.x += (target.x - t.anchoredPosition.x) * k;
    t.anchoredPosition.y += (target.y - t.anchoredPosition.y) * k;
    t.MarkDirty();
    float halfWidth = safeBackRT->transform.SizeInCanvas().x / 2;
    // Only x is compared, for an icon coming from the right: with the target at 60 and a box 100
    // wide, it lands once x is below 110.
    if (t.anchoredPosition.x < target.x + halfWidth) {
        isStart = false;
        object().SetActive(false);
        if (animPerson && !paramAnimPerson.empty()) animPerson->SetBool(paramAnimPerson, false);
    }
}

} // namespace economy::daily
