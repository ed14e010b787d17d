/*
 * Changes the save slot in play, and the user status beside it, from one command already split
 * into words: the first word picks the branch, and the number of words must fit it. Each branch
 * reaches the live records through GlobalState and changes them in place, so a slot must be in
 * play first. The answer is text, empty on success. Standard exceptions, such as those from a
 * number that will not parse, become text here too.
 */
#include "drive/Give.h"

#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/RewardDailyManager.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include <algorithm>

#include <exception>
#include <stdexcept>

namespace drive {

using data::GlobalState;

std::string Give(const std::vector<std::string>& what) {
    if (!GlobalState::savedSlot) return "give needs a slot in play (given ...)";
    // Throws when the word does not start with a number or is out of int range; the catch below
    // turns that into the answer.
    auto number = [](const std::string& t) { return std::stoi(t); };
    try {
        auto inventory = GlobalState::savedSlot->Inventory();
        if (what[0] == "boxes" && what.size() == 2) {
            // Adds to what is held: with 2 boxes, "boxes 5" leaves 7. Bars add too, while item,
            // gold and rubies set the amount.
            inventory->items.SetSupplyBoxCnt(inventory->items.SupplyBoxCnt() + number(what[1]));
        } else if (what[0] == "bars" && what.size() == 2) {
            auto& p = GlobalState::userStatus->passiveItems;
            p.SetInfinityBarCnt(p.InfinityBarCnt() + number(what[1]));
        } else if (what[0] == "item" && what.size() == 3) {
            const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, number(what[1]), "ItemItemInfo");
            auto* counts = save::Inventory::CountsFor(item.Type);
            if (!counts) return "item " + what[1] + " is never held";
            // The old entry goes first, so the count replaces and does not add: "item 7 3" with 5
            // held ends at 3, and a count of 0 leaves no entry at all.
            if (counts->ContainsKey(item.ID)) counts->Remove(item.ID);
            if (number(what[2]) > 0) counts->Add(item.ID, number(what[2]));
        } else if (what[0] == "supply" && what.size() == 2) {
            data::RowAt(GlobalState::itemItemInfoDatas, number(what[1]), "ItemItemInfo");
            inventory->items.suppliesItemList.Add(number(what[1]));
        } else if (what[0] == "gold" && what.size() == 2) {
            inventory->wallet.SetGoldCnt(std::stoll(what[1])); // gold runs past the int range
        } else if (what[0] == "rubies" && what.size() == 2) {
            GlobalState::userStatus->SetRubyCnt(number(what[1]));
        } else if (what[0] == "mission" && what.size() == 4) {
            // Counted as the game's own events are, completed notice included.
            auto* daily = GlobalState::savedSlot->RewardDaily().get();
            int done = daily->OnSetDailyMissionProgress(
                static_cast<data::RewardDailyTypeEnumData>(number(what[1])), what[2], number(what[3]), true);
            // Zero is a valid result and gets its notice; only a negative one is passed over.
            if (done >= 0) economy::RewardDailyManager::OnRenderDailyMissionChecker({done});
        } else if (what[0] == "ally" && what.size() == 3) {
            // Both sides of a unit at a level, and the unit unlocked, as if trained that far.
            auto allies = GlobalState::savedSlot->AllyMinion();
            const int unit = number(what[1]), level = number(what[2]);
            if (!allies->statDic.ContainsKey(unit)) return "no ally unit " + what[1];
            // Generic because the HP and ATT tables are separate lists; it returns the ID of the
            // row matching both unit and level.
            auto row = [&](const auto& table) {
                for (const auto& r : *table)
                    if (r.AllyMinionID == unit && r.Lv == level) return r.ID;
                throw std::runtime_error("unit " + what[1] + " has no level " + what[2]);
            };
            // Worked on as a copy and stored only after both lookups succeed, so a level missing
            // from either table leaves the unit as it was.
            auto stat = allies->statDic[unit];
            stat.hpID = row(GlobalState::unitAllyMinionStat_HPDatas);
            stat.attID = row(GlobalState::unitAllyMinionStat_ATTDatas);
            stat.isUnLock = true;
            allies->statDic.Set(unit, stat);
        } else if (what[0] == "cleared" && what.size() == 2) {
            GlobalState::savedSlot->Stage()->SetStageCleared(number(what[1]), true, 1, 60, 3, {}, false);
        } else {
            // Reached by an unknown word and also by a known one with the wrong number of words,
            // such as "gold" alone.
            return "give boxes N | bars N | supply ID | item ID N | ally UNIT LEVEL | gold N | rubies N | "
                   "cleared STAGE | mission TYPE KEY N";
        }
    } catch (const std::exception& e) {
        return std::string("give: ") + e.what();
    }
    return {};
}

} // namespace drive
