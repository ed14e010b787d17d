#pragma once
/// ItemSlotManager: the square that shows one item on every screen but the battle: icon (dimmed
/// when none is held), level, held count, recipe count, mix mark, selection frame and a flash.
/// Grid slots know their grid position and follow their grid's selection; supplies slots fade
/// out when the supplies are put away.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"

#include <string>

namespace inventory {

class ItemSlotManager : public engine::Component {
public:
    enum class ItemMixType { Normal = 0, Mixable = 1, NotMixable = 2 };

    static void Describe(engine::Type<ItemSlotManager>& type) {
        type.Child("itemTap", &ItemSlotManager::itemTap, "itemTap");
        type.Child("itemBox", &ItemSlotManager::itemBox, "itemBox");
        type.Child("itemImg", &ItemSlotManager::itemImg, "itemBox/itemImg");
        type.Child("itemImgOn", &ItemSlotManager::itemImgOn, "itemBox/itemImg/On");
        type.Child("level", &ItemSlotManager::level, "itemBox/level/txt");
        type.Child("mixMark", &ItemSlotManager::mixMark, "itemBox/mixMark");
        type.Child("countBox", &ItemSlotManager::countBox, "itemBox/haveCnt");
        type.Child("haveCntText", &ItemSlotManager::haveCntText, "itemBox/haveCnt/txt");
        type.Child("mixCnt", &ItemSlotManager::mixCnt, "itemBox/mixCnt");
        type.Child("mixCntText", &ItemSlotManager::mixCntText, "itemBox/mixCnt/txt");
        type.Child("flash", &ItemSlotManager::flash, "flash");
        type.Child("selected", &ItemSlotManager::selected, "selected");
        type.Operation("OnTouchSlot", &ItemSlotManager::OnTouchSlot);
    }

    int index = -9;
    int id = -1;
    CurrentTab tab = CurrentTab::None;
    CurrentSubTab subTab = CurrentSubTab::None;

    engine::Ref<engine::Object> itemTap, itemBox, mixMark, countBox, mixCnt, selected;
    engine::Ref<engine::ui::Image> itemImg, itemImgOn, flash;
    engine::Ref<engine::ui::Text> level, haveCntText, mixCntText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnItemBoxShow(bool shown);
    void IsMixCountShow(bool shown);
    void IsHaveCountShow(bool shown);
    void SetImg(const std::string& fileName);
    void SetLv(const std::string& text);
    void SetHaveCount(int count);
    void SetMixCount(int count, int colour);
    void SetIsMixMark(ItemMixType type);
    void IsImageDim(bool dim);
    void ShowLight();
    /// The flash that ends with the item box (and its selection) hidden.
    void HideLight();
    void OnTouchSlot();

private:
    engine::Routine CoFade(bool show, float speed);
    bool isFirst = true;
    bool fading = false;
};

} // namespace inventory
