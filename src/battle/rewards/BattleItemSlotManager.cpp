/*
 * Fills and animates one item slot: it shows the item's box and icon, writes the count and level
 * labels, fades the flash and scales the convoy gauge. Awake looks up the child objects the
 * setters write to, so it has to run before them. The setters skip a child that was not found,
 * which lets slots with different parts share this code. SetItem goes through SetItemWithoutFlash
 * and SetImgById to SetImg, then starts the fade as a routine that runs on after the call returns.
 */
#include "battle/rewards/BattleItemSlotManager.h"

#include "engine/ui/Text.h"

#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/core/Math.h"
#include "engine/animation/VisualBinding.h"
#include "engine/scene/Object.h"

namespace battle {

namespace {
constexpr float kFlashStep = 0.09f;
// The slot may be a world sprite (result screens) or a widget (the HUD); the clip binders
// reach either.
void SetAlpha(engine::Object& o, float alpha) {
    // The colour is read first and only its alpha changed, so the tint survives; an object with no
    // bound colour is left alone.
    if (auto c = engine::BoundColor(o)) {
        c->a = alpha;
        engine::BindColor(o, *c);
    }
}
} // namespace

void BattleItemSlotManager::Describe(engine::Type<BattleItemSlotManager>& type) {
    type.Field("id", &BattleItemSlotManager::id);
    type.Field("itemBox", &BattleItemSlotManager::itemBox);
    type.Field("itemImg", &BattleItemSlotManager::itemImg);
    type.Field("flash", &BattleItemSlotManager::flash);
    type.Field("imgConvoyTimer", &BattleItemSlotManager::imgConvoyTimer);
    type.Field("isFlashOn", &BattleItemSlotManager::isFlashOn);
    type.Operation("ContextMenuFlash", &BattleItemSlotManager::ContextMenuFlash);
}

void BattleItemSlotManager::Awake() {
    // A reference already set is kept; the lookup by child path only fills the gaps. Renaming one
    // of these children breaks its lookup.
    if (!itemBox) itemBox = object().Find("Box");
    if (!itemImg) itemImg = object().Find("Box/Item");
    if (!flash) flash = object().Find("Flash");
    if (!imgConvoyTimer) imgConvoyTimer = object().Find("convoyTimer");
    if (!level) level = object().Find("Box/Lv/Text");
    if (!countBox._countBox) countBox._countBox = object().Find("Box/Count");
    if (!countBox.mixCnt) countBox.mixCnt = object().Find("Box/Count/MixCount");
    if (!countBox.mixCntText) countBox.mixCntText = object().Find("Box/Count/MixCount/Text");
    if (!countBox.haveCntText) countBox.haveCntText = object().Find("Box/Count/HaveCount/Text");
}

namespace {
// A missing holder, or one without a Text component, is passed over silently.
void WriteText(const engine::Ref<engine::Object>& holder, const std::string& text) {
    if (engine::Object* o = holder.Get())
        if (auto* label = o->Get<engine::ui::Text>()) label->SetText(text);
}
} // namespace

void BattleItemSlotManager::SetHaveCount(int cnt) {
    WriteText(countBox.haveCntText, std::to_string(cnt));
}

void BattleItemSlotManager::IsMixCountShow(bool isShow) {
    if (countBox.mixCnt) countBox.mixCnt->SetActive(isShow);
}

void BattleItemSlotManager::SetLv(const std::string& lv) {
    WriteText(level, lv);
}

void BattleItemSlotManager::SetItemWithoutFlash(int itemId, bool) {
    // The id is stored even when it is negative; SetImgById then returns early and the previous
    // icon stays.
    id = itemId;
    if (itemBox) itemBox->SetActive(true);
    SetImgById(itemId);
}

void BattleItemSlotManager::SetItem(int itemId, bool isRealtime) {
    SetItemWithoutFlash(itemId, isRealtime);
    Flash(isRealtime);
}

void BattleItemSlotManager::Flash(bool isRealtime) {
    StartRoutine(CoFade(isRealtime, kFlashStep));
}

engine::Routine BattleItemSlotManager::CoFade(bool isRealtime, float speed) {
    if (!flash) co_return;
    flash->SetActive(true);
    float alpha = 1;
    for (;;) {
        // With a step of 0.09 the alpha reaches 0.01 after eleven passes and about -0.08 after the
        // twelfth. That pass draws 0 because of the clamp below, and the next one hides the object
        // and ends the routine.
        if (alpha <= 0) {
            flash->SetActive(false);
            co_return;
        }
        alpha -= speed;
        SetAlpha(*flash, std::max(alpha, 0.f));
        // Result screens hold game time at 0, so their flashes wait in real time.
        if (isRealtime)
            co_await engine::RealSeconds(0.01f);
        else
            co_await engine::Seconds(0.01f);
    }
}

void BattleItemSlotManager::SetImg(const std::string& name) {
    if (itemImg && !name.empty()) engine::BindSprite(*itemImg, name);
}

void BattleItemSlotManager::SetImgById(int itemId) {
    if (itemId < 0) return;
    SetImg(data::RowAt(data::GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo").FileName);
}

void BattleItemSlotManager::ShowConvoyTimer(bool show) {
    if (imgConvoyTimer) imgConvoyTimer->SetActive(show);
}

void BattleItemSlotManager::SetConvoyFill(float fillAmount) {
    // The fill is kept even without a gauge, so ConvoyFill still answers. Only the x scale follows
    // it: 0.25 draws a quarter of the width at an unchanged height.
    convoyFill = engine::Clamp01(fillAmount);
    if (imgConvoyTimer)
        imgConvoyTimer->transform.SetLocalScale({convoyFill, imgConvoyTimer->transform.LocalScale().y});
}

} // namespace battle
