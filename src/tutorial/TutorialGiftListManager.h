#pragma once
/// TutorialGiftListManager: a crate of level-1 items on a gift step (and, once, on the overlay for
/// the skip's draws). Its draw control picks one random item of the gift's kind for every slot,
/// promises them to the tutorial and reveals them one by one.

#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace tutorial {

class TutorialGiftListManager : public engine::Component {
public:
    struct TextUi {
        engine::Ref<engine::ui::Text> mainTitle, subTitle, descript, ok, price, price2;
    };
    struct UI {
        engine::Ref<engine::Object> itemZone, before, after;
    };

    static void Describe(engine::Type<TutorialGiftListManager>& type);

    TextUi textUi;
    engine::Ref<engine::ui::Image> itemImg;
    UI ui;
    data::TutorialRewardTypeEnumData type = data::TutorialRewardTypeEnumData::Gold;
    std::vector<data::ItemItemInfoData> randomList;

    void OnEnable() override;
    /// Sets the list back to its closed crate with the draw control; every showing starts here.
    void Init();
    void ShowItemList();
    void OnExit();
    void OnSoundPlay(int key);
    /// One random level-1 item of the kind: the list's own kind when it is shown.
    data::ItemItemInfoData GetRandomItem(data::TutorialRewardTypeEnumData kind);
    int SlotCount() const;
    /// Puts one drawn item of the kind per slot straight into the inventory (unsaved), as the
    /// skip gives them; returns how many it gave.
    int GiveDrawnItems(data::TutorialRewardTypeEnumData kind);

private:
    void SetText();
    engine::Routine CoReveal();
    engine::Routine CoFlash(engine::ui::Image* image, float speed);
};

} // namespace tutorial
