#pragma once
/// BattleItemSlotManager: one item slot of the HUD's reward bar (and of the result screens). It
/// shows the item won with a white flash, and on the HUD carries the countdown gauge of the
/// transporter bound to it. An id of -1 is an empty slot.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace battle {

class BattleItemSlotManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleItemSlotManager>& type);

    int id = -1;
    engine::Ref<engine::Object> itemBox;
    engine::Ref<engine::Object> itemImg;
    engine::Ref<engine::Object> flash;
    /// The convoy gauge; HUD slots only.
    engine::Ref<engine::Object> imgConvoyTimer;
    engine::Ref<engine::Object> level;
    /// The count box: the box, the mix-count marker with its text, and the held-count text.
    struct CountBox {
        engine::Ref<engine::Object> _countBox, mixCnt, mixCntText, haveCntText;
    };
    CountBox countBox;
    bool isFlashOn = false;

    void Awake() override;

    void SetItem(int itemId, bool isRealtime);
    void SetItemWithoutFlash(int itemId, bool isRealtime);
    void Flash(bool isRealtime);
    void ContextMenuFlash() { Flash(true); }
    /// The icon by sprite name of the item atlas.
    void SetImg(const std::string& name);
    void SetImgById(int itemId);
    void SetHaveCount(int cnt);
    void IsMixCountShow(bool isShow);
    void SetLv(const std::string& lv);

    void ShowConvoyTimer(bool show);
    /// The gauge's fill, 0..1 (clamped), drawn as its width.
    void SetConvoyFill(float fillAmount);
    float ConvoyFill() const { return convoyFill; }

private:
    engine::Routine CoFade(bool isRealtime, float speed);
    float convoyFill = 1;
};

} // namespace battle
