/*
 * Draws random level-1 items for a crate and shows them, or gives them out directly. When the
 * crate is shown, enabling resets it, ShowItemList fills randomList and the tutorial's promised
 * rewards with the same items, and CoReveal then uncovers them slot by slot. GiveDrawnItems shares
 * the same drawing code but skips the display and puts the items straight into the inventory. The
 * children of the item zone set how many items are drawn on either path, and type decides which
 * recipe tables they come from.
 */
#include "tutorial/TutorialGiftListManager.h"

#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "shell/audio/AudioManager.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialGiftBoxManager.h"
#include "tutorial/TutorialText.h"

namespace tutorial {

using data::GlobalState;
using R = data::TutorialRewardTypeEnumData;

namespace {
// Draws one level-1 recipe and returns the catalogue entry for its Key. The result is a reference
// into GlobalState::itemInfoDic, not a copy. An absent or empty level 1, or a recipe missing from
// the catalogue, ends in engine::Fail rather than an empty item.
template <class Row>
const data::ItemItemInfoData& Pick(const std::map<int, std::vector<Row>>& byLevel, const char* what) {
    auto it = byLevel.find(1);
    if (it == byLevel.end() || it->second.empty()) engine::Fail("no level-1 {} recipes to draw from", what);
    // The upper bound of Range is exclusive, so passing size() reaches the last row without going
    // past it.
    const auto& row =
        it->second[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(it->second.size())))];
    auto item = GlobalState::itemInfoDic.find(row.Key);
    if (item == GlobalState::itemInfoDic.end())
        engine::Fail("the recipe item {} is not in the catalogue", row.Key);
    return item->second;
}
} // namespace

void TutorialGiftListManager::Describe(engine::Type<TutorialGiftListManager>& type) {
    type.Field("type", &TutorialGiftListManager::type);
    type.Operation("ShowItemList", &TutorialGiftListManager::ShowItemList);
    type.Operation("OnExit", &TutorialGiftListManager::OnExit);
    type.Operation("OnSoundPlay", &TutorialGiftListManager::OnSoundPlay);
}

void TutorialGiftListManager::OnEnable() {
    // Every showing starts from the closed crate: a list shown once before (another slot's gift,
    // or a replayed phase) would otherwise keep its old draw and offer no draw control.
    Init();
}

void TutorialGiftListManager::Init() {
    textUi.mainTitle = TutorialText::At(&object(), "title/txtTitle");
    textUi.subTitle = TutorialText::At(&object(), "title/txtTitleSub");
    textUi.descript = TutorialText::At(&object(), "txtDescript");
    textUi.ok = TutorialText::At(&object(), "after/btnOK/OK");
    textUi.price = TutorialText::At(&object(), "before/btnBuy/price");
    textUi.price2 = TutorialText::At(&object(), "after/btnDummy/price");
    if (auto* o = object().Find("item")) itemImg = o->Get<engine::ui::Image>();
    ui.itemZone = object().Find("itemZoneDummy");
    ui.before = object().Find("before");
    ui.after = object().Find("after");
    if (ui.before) ui.before->SetActive(true);
    if (ui.after) ui.after->SetActive(false);
    if (ui.itemZone) ui.itemZone->SetActive(false);
    if (itemImg) itemImg->object().SetActive(true);
    // The parts inside each slot are hidden as well as the zone, otherwise icons from an earlier
    // draw would show as soon as the zone is switched on.
    if (ui.itemZone)
        for (auto& slot : ui.itemZone->Children())
            for (auto& part : slot->Children())
                part->SetActive(false);
    // A list still on a money kind, such as the default Gold, has no crate to show and switches
    // itself off while being enabled.
    if (type != R::AllyMinionLv1Item && type != R::AllyCommanderLv1Item) {
        object().SetActive(false);
        return;
    }
    if (itemImg)
        itemImg->SetSprite(type == R::AllyMinionLv1Item ? "shop/shop_p2_item_box1"
                                                        : "shop/shop_p2_item_box4");
    SetText();
}

void TutorialGiftListManager::SetText() {
    bool ally = type == R::AllyMinionLv1Item;
    TutorialText::Set(textUi.mainTitle.Get(), TutorialText::Label(ally ? 122 : 123));
    TutorialText::Set(textUi.subTitle.Get(), TutorialText::Gui(ally ? 265 : 266));
    TutorialText::Set(textUi.descript.Get(), TutorialText::Description(1231));
    TutorialText::Set(textUi.ok.Get(), TutorialText::Guide(284));
    TutorialText::Set(textUi.price.Get(), TutorialText::Gui(264));
    TutorialText::Set(textUi.price2.Get(), TutorialText::Gui(267));
}

// Looks the zone up afresh instead of using ui.itemZone, which stays unset until Init has run; a
// list that was never shown can therefore still be counted. Without a zone the count is 0.
int TutorialGiftListManager::SlotCount() const {
    auto* zone = object().Find("itemZoneDummy");
    return zone ? zone->ChildCount() : 0;
}

// While the list is active its own type wins and the argument is ignored. While it is inactive the
// argument overwrites type, and that change stays after the call. A kind that is not an item
// yields a default-constructed entry.
data::ItemItemInfoData TutorialGiftListManager::GetRandomItem(R kind) {
    if (!object().ActiveInHierarchy()) type = kind;
    switch (type) {
    case R::AllyMinionLv1Item:
        // The table is chosen first, at even odds, and the row after it, so items are not equally
        // likely across tables: with 2 foods and 8 tools, each food has a 25% chance and each tool
        // 6.25%.
        return engine::Random::Range(0, 2) == 0 ? Pick(GlobalState::minFdDicByLv, "unit food")
                                                : Pick(GlobalState::minToDicByLv, "unit tool");
    case R::AllyCommanderLv1Item:
        switch (engine::Random::Range(0, 3)) {
        case 0:
            return Pick(GlobalState::comFdDicByLv, "commander food");
        case 1:
            return Pick(GlobalState::comToDicByLv, "commander tool");
        default:
            return Pick(GlobalState::comSkDicByLv, "commander skill");
        }
    default:
        return {};
    }
}

// Each slot is drawn separately, so the same item can come up more than once. With no slots
// nothing is given and the result is 0.
int TutorialGiftListManager::GiveDrawnItems(R kind) {
    int given = 0;
    for (int i = SlotCount(); i > 0; --i, ++given) {
        auto item = GetRandomItem(kind);
        save::Inventory::SetItemQty(item.Type, item.ID, 1, true);
    }
    return given;
}

void TutorialGiftListManager::ShowItemList() {
    shell::AudioManager::Play(data::SFXKeyEnumData::Tutorial21ItemOpen);
    randomList.clear();
    auto* t = Tutorial2Manager::instance.Get();
    // Both promise lists are emptied before drawing, so a second draw replaces the first instead
    // of adding to it. Without a tutorial manager the items are still drawn and shown, but nothing
    // is promised.
    if (t) {
        t->rewards.minItemList.clear();
        t->rewards.comItemList.clear();
    }
    int slots = SlotCount();
    for (int i = 0; i < slots; ++i) {
        auto item = GetRandomItem(type);
        randomList.push_back(item);
        if (t)
            (type == R::AllyMinionLv1Item ? t->rewards.minItemList : t->rewards.comItemList).push_back(item);
    }
    if (itemImg) itemImg->object().SetActive(false);
    if (ui.itemZone) ui.itemZone->SetActive(true);
    // Starts only after randomList is complete and the zone is on, because the reveal takes its
    // length and its icons from that list.
    StartRoutine(CoReveal());
    if (ui.before) ui.before->SetActive(false);
    if (ui.after) ui.after->SetActive(true);
}

engine::Routine TutorialGiftListManager::CoReveal() {
    for (size_t i = 0; i < randomList.size() && ui.itemZone; ++i) {
        co_await engine::Seconds(0.01f);
        auto& slot = ui.itemZone->Child(static_cast<int>(i));
        // A slot needs the flash as child 0 and the icon as child 1; one with fewer children is
        // passed over, though its item was still drawn and promised.
        if (slot.ChildCount() < 2) continue;
        // The flash fades in a routine of its own, so the next slot opens 0.01 seconds later while
        // earlier flashes are still fading.
        if (auto* flash = slot.Child(0).Get<engine::ui::Image>()) StartRoutine(CoFlash(flash, 0.09f));
        auto& icon = slot.Child(1);
        icon.SetActive(true);
        if (auto* image = icon.Get<engine::ui::Image>()) image->SetSprite("item/" + randomList[i].FileName);
    }
}

engine::Routine TutorialGiftListManager::CoFlash(engine::ui::Image* image, float speed) {
    engine::Ref<engine::ui::Image> img = image;
    float alpha = 1;
    img->object().SetActive(true);
    img->color.a = alpha;
    while (true) {
        // The image may be destroyed during a wait, so the Ref is tested on each pass before it is
        // used.
        if (!img) co_return;
        if (alpha <= 0) {
            img->object().SetActive(false);
            co_return;
        }
        alpha -= speed;
        img->color.a = alpha < 0 ? 0 : alpha;
        co_await engine::Seconds(0.01f);
    }
}

// Closing goes through the gift box on the parent, whose OnExit hides this list and ends the step;
// under a parent without a box nothing happens.
void TutorialGiftListManager::OnExit() {
    if (auto* parent = object().Parent())
        if (auto* box = parent->Get<TutorialGiftBoxManager>()) box->OnExit();
}

void TutorialGiftListManager::OnSoundPlay(int key) {
    shell::AudioManager::Play(static_cast<data::SFXKeyEnumData>(key));
}

} // namespace tutorial
