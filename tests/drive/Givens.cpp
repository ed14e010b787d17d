/*
 * Builds a playable state in memory, so that a journey can start at a chosen screen without
 * playing up to it. Given comes first: it fills the tables, the global records, a new slot 0, the
 * dialog registry and the text lookup. Give then alters that slot, and OpenScene followed by
 * AfterOpen moves to a screen. All of them work on the shared GlobalState, World and ModalManager
 * instance, so what one call leaves there is what the next one finds. Those that can fail answer
 * with a text, empty on success.
 */
#include "drive/Givens.h"

#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include "shell/loading/LoadingManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/UpgradeText.h"

#include <algorithm>

namespace drive {

using data::GlobalState;

namespace {

// The dialogs of the screens a journey opens directly; the loading screen registers them in play.
const char* kModals[] = {"ShortMessage=Modal_Toast",
                         "ResetTactics=Modal_ResetTactics",
                         "RubyUseConfirm=Modal_RubyUseConfirm",
                         "BuyMedal=Modal_BuyMedal",
                         "BuyInfiniteBar=Modal_BuyInfiniteBar",
                         "CommAttackUpgrade=Modal_CommAttackUpgrade",
                         "CommTrainUpgrade=Modal_CommTrainUpgrade",
                         "AllyMinionActivated=Modal_AllyMinionActivated",
                         "InventoryHelp=Modal_InventoryHelp",
                         "ItemBuy=Modal_ItemBuy",
                         "ItemInfo=Modal_ItemInfo",
                         "ItemLv1PlaceInfo=Modal_ItemLv1PlaceInfo",
                         "ItemSell=Modal_ItemSell",
                         "ItemMix3Slot=Modal_ItemMix3Slot",
                         "ItemMix5Slot=Modal_ItemMix5Slot",
                         "ItemMix7Slot=Modal_ItemMix7Slot",
                         "Confirm=Modal_Confirm",
                         "ItemOrganize=Modal_ItemOrganize"};

// Makes a registry only when none exists, so calling Given again keeps the one in place and its
// list.
void EnsureRegistry() {
    if (shell::ModalManager::instance) return;
    auto& world = engine::World::Get();
    engine::Object& o = world.Create("ModalManager");
    auto& registry = o.Add<shell::ModalManager>();
    for (const char* entry : kModals) {
        std::string e(entry);
        // The part after '=' is the template name: "ItemBuy=Modal_ItemBuy" looks up
        // "Modal_ItemBuy". An entry whose template is not found is left out, while one that is
        // found is registered as the whole pair.
        if (engine::SceneLoader::Template(e.substr(e.find('=') + 1))) registry.modalsToRender.push_back(e);
    }
}

// Turns a key such as "GUI:12" into a row of the named sheet. A key with no colon, no number after
// it or an unknown sheet name yields nullopt, meaning no text was found for it.
void InstallTextKeys() {
    // Labels name their rows as "Sheet:id"; resolve them as the text service does.
    engine::ui::SetTextLookup([](std::string_view key) -> std::optional<std::string> {
        auto colon = key.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        std::string sheet(key.substr(0, colon));
        int id = 0;
        try {
            // Only the parsing is guarded; an exception from the row lookups further down is not
            // caught here.
            id = std::stoi(std::string(key.substr(colon + 1)));
        } catch (...) {
            return std::nullopt;
        }
        namespace t = upgrades::text;
        if (sheet == "GUI") return t::Gui(id);
        if (sheet == "Guide") return t::Guide(id);
        if (sheet == "Label") return t::Label(id);
        if (sheet == "Desc") return t::Desc(id);
        if (sheet == "Type") return t::Type(id);
        if (sheet == "Timed") {
            const auto& row =
                data::RowAt(GlobalState::localizationTimedMessageDatas, id, "LocalizationTimedMessage");
            // Korean is the fallback: it is used when there are no settings yet as well as for
            // every language other than English.
            return GlobalState::settings && GlobalState::settings->Lang() == data::LangCodeEnumData::EN
                       ? row.EN
                       : row.KR;
        }
        return std::nullopt;
    });
}

// Sets the count whether or not the item is already listed, so a later call for the same item in
// the same table replaces the earlier figure.
void Give(save::Inventory::Counts& counts, int id, int qty) {
    if (counts.ContainsKey(id))
        counts.Set(id, qty);
    else
        counts.Add(id, qty);
}

} // namespace

std::string Given(const std::string& who) {
    // Checked before anything is touched, so a wrong name leaves the current state alone.
    if (who != "recruit" && who != "veteran") return "given recruit|veteran";
    // The tables are imported once per run; later calls find rows and skip this. It has to come
    // first, since the item loops below read the imported rows.
    if (!data::HasRows(GlobalState::unitCommanderDatas))
        if (auto fault = data::ImportTables()) return "tables: " + *fault;
    if (GlobalState::itemInfoDic.empty()) {
        // The counter is only there to satisfy the call; its value is not used afterwards.
        int steps = 0;
        shell::LoadingManager::SheetDataProcess(steps);
    }
    // Settings, user status and the slot list are made only when missing, so a language picked
    // earlier through SetLanguage survives. The slot itself is new on every call.
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
    if (!GlobalState::userStatus) GlobalState::userStatus = std::make_shared<save::UserStatus>();
    if (!GlobalState::savedSlotInfoList)
        GlobalState::savedSlotInfoList = std::make_shared<save::SavedSlotInfoList>();
    GlobalState::currentSaveSlotId = 0;
    save::SavedSlotInfo summary;
    summary.slotId = 0;
    // Slot 0 gets a summary only if the list has none, so repeated calls do not add a second one.
    if (!GlobalState::savedSlotInfoList->GetListData(0)) GlobalState::savedSlotInfoList->AddData(summary);
    auto slot = std::make_shared<save::SavedSlot>();
    // Put in play before its parts are filled, so that code reading the slot from GlobalState
    // meanwhile meets the new one and not its predecessor.
    GlobalState::savedSlot = slot;
    slot->Commander()->SetData(nullptr);
    slot->AllyMinion()->SetData(nullptr);
    slot->Stage()->SetData(nullptr);
    auto inventory = slot->Inventory();
    inventory->items.Init();
    inventory->wallet.Init();
    GlobalState::isLoaded = true;
    // The two item IDs are found by the rows' Korean keys, not fixed numbers. This must run before
    // the veteran's part, which uses both IDs.
    for (const auto& item : *GlobalState::itemItemInfoDatas) {
        if (item.Key == "달콤푸딩") GlobalState::puddingItemId = item.ID;
        if (item.Key == "참치맛고양이밥") GlobalState::catFoodItemId = item.ID;
    }
    // A recruit skips this whole block and keeps the slot as set up above.
    if (who == "veteran") {
        // Six battles of the first chapter behind them.
        for (int stage = 0; stage < 6; ++stage)
            slot->Stage()->SetStageCleared(stage, true, 1, 120, 3, {}, false);
        inventory->wallet.SetGoldCnt(60000);
        inventory->wallet.SetMedalCnt(12);
        inventory->wallet.SetAdCnt(5);
        GlobalState::userStatus->SetRubyCnt(300);
        auto& items = inventory->items;
        for (const auto& item : *GlobalState::itemItemInfoDatas) {
            // Item types without a count table give null and are skipped; every other item is set
            // to 3.
            if (auto* counts = save::Inventory::CountsFor(item.Type)) Give(*counts, item.ID, 3);
        }
        // Placed after the loop so that 4 is the final count, whatever the loop wrote for these
        // two items.
        Give(items.comItemGtCount, GlobalState::puddingItemId, 4);
        Give(items.comItemGtCount, GlobalState::catFoodItemId, 4);
    }
    EnsureRegistry();
    InstallTextKeys();
    return {};
}

std::string Give(const std::vector<std::string>& what) {
    // Given must have run, or another slot be in play; otherwise nothing is changed.
    if (!GlobalState::savedSlot) return "give needs a slot in play (given ...)";
    auto number = [](const std::string& t) { return std::stoi(t); };
    try {
        auto inventory = GlobalState::savedSlot->Inventory();
        if (what[0] == "boxes" && what.size() == 2) {
            inventory->items.SetSupplyBoxCnt(inventory->items.SupplyBoxCnt() + number(what[1]));
        } else if (what[0] == "bars" && what.size() == 2) {
            auto& p = GlobalState::userStatus->passiveItems;
            p.SetInfinityBarCnt(p.InfinityBarCnt() + number(what[1]));
        } else if (what[0] == "item" && what.size() == 3) {
            const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, number(what[1]), "ItemItemInfo");
            auto* counts = save::Inventory::CountsFor(item.Type);
            // Answered before any change, as an item of this type has no table to hold its count.
            if (!counts) return "item " + what[1] + " is never held";
            if (counts->ContainsKey(item.ID)) counts->Remove(item.ID);
            if (number(what[2]) > 0) counts->Add(item.ID, number(what[2]));
        } else if (what[0] == "supply" && what.size() == 2) {
            // The row is not used; the lookup runs first so that an ID it rejects by throwing
            // never gets into the waiting list.
            data::RowAt(GlobalState::itemItemInfoDatas, number(what[1]), "ItemItemInfo");
            inventory->items.suppliesItemList.Add(number(what[1]));
        } else if (what[0] == "gold" && what.size() == 2) {
            inventory->wallet.SetGoldCnt(number(what[1]));
        } else if (what[0] == "cleared" && what.size() == 2) {
            GlobalState::savedSlot->Stage()->SetStageCleared(number(what[1]), true, 1, 60, 3, {}, false);
        } else {
            return "give boxes N | bars N | supply ID | item ID N | gold N | cleared STAGE";
        }
    } catch (const std::exception& e) {
        // For example, "boxes many" fails in stoi and comes back as text starting with "give: ",
        // with the box count unchanged.
        return std::string("give: ") + e.what();
    }
    return {};
}

std::string SetLanguage(const std::string& lang) {
    // Creates the settings if needed, so the language can be chosen before Given runs.
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
    if (lang != "en" && lang != "kr") return "lang en|kr";
    GlobalState::settings->SetLang(lang == "en" ? data::LangCodeEnumData::EN : data::LangCodeEnumData::KR);
    // Labels already on screen are refreshed here, after the new language is stored, so that they
    // are resolved in it.
    engine::ui::RefreshTexts();
    return {};
}

std::string OpenScene(const std::string& name) {
    auto& world = engine::World::Get();
    const auto& list = world.BuildList();
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) return "no scene " + name + " in the build list";
    // The world loads by position in the build list, so the name is turned into an index: the
    // third entry loads as 2. The name must match exactly. The dialog registry is not touched
    // here; AfterOpen does that once the scene is in place.
    world.LoadScene(static_cast<int>(it - list.begin()));
    return {};
}

// Does nothing while no registry exists, so it may follow an OpenScene made without Given.
void AfterOpen() {
    if (shell::ModalManager::instance) shell::ModalManager::instance->SetDefault();
}

} // namespace drive
