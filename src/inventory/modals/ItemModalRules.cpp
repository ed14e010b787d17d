/*
 * Decides what the item dialogs do from plain values, without touching the scene or the save.
 * Callers pass in levels, counts and prices and get back a dialog kind, a message number or
 * finished text. Levels are compared as exact strings, and in the refusal and template functions
 * -1 is the "none" value, since 0 is a real answer.
 */
#include "inventory/modals/ItemModalRules.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <sstream>

namespace inventory {

using data::TypeEnumData;

namespace {
bool IsUnitKind(TypeEnumData type) {
    return type == TypeEnumData::UnitFood || type == TypeEnumData::UnitTool;
}
} // namespace

// Level "1" is tested before the type, so commander items of that level go to the sources too.
// After that only unit kinds look at the level: UnitTool "4" opens the 5-slot dialog,
// CommanderTool "4" the 3-slot one.
ItemOpening OpeningFor(TypeEnumData type, const std::string& level) {
    if (level == "1") return {ItemOpening::What::Lv1Sources};
    if (!IsUnitKind(type)) return {ItemOpening::What::Mix, shell::Modal::ItemMix3Slot};
    if (level == "2") return {ItemOpening::What::Mix, shell::Modal::ItemMix3Slot};
    if (level == "3" || level == "4") return {ItemOpening::What::Mix, shell::Modal::ItemMix5Slot};
    if (level == "5" || level == "6") return {ItemOpening::What::Mix, shell::Modal::ItemMix7Slot};
    return {};
}

// The parent's size matters only at levels 3 and 4: UnitFood "3" gives 3 from a parent with four
// ingredients and 1 from one with six.
int NestedTemplateFor(TypeEnumData type, const std::string& level, int parentSlots) {
    if (!IsUnitKind(type)) return 0;
    if (level == "2") return 0;
    if (level == "3" || level == "4") return parentSlots == 4 ? 3 : 1;
    if (level == "5" || level == "6") return 2;
    return -1;
}

// Holdings and ingredients come before gold, so a player short of both sees 12. Compare the result
// with -1, not with zero: holding 2 of 10 with enough ingredients, 50 gold and a price of 80
// returns 0, a refusal.
int MixRefusal(int held, int max, const std::vector<bool>& enough, long long gold, int price) {
    if (held >= max || std::find(enough.begin(), enough.end(), false) != enough.end()) return 12;
    if (gold < price) return 0;
    return -1;
}

int AdBuyRefusal(int adCoins, int held, int max) {
    if (adCoins <= 0) return 32;
    if (held >= max) return 6;
    return -1;
}

std::vector<ItemSource>
OrderSources(int itemId, const std::string& rewardStageIds,
             const std::function<std::optional<std::vector<std::string>>(int)>& rewardsOf,
             std::vector<int>* missing) {
    // The set drops repeated stages and sorts them by id, which the final sort relies on for ties.
    // "8, 3,8" becomes 3 and 8; blank or unparsable pieces are passed over.
    std::set<int> stages;
    std::stringstream in(rewardStageIds);
    for (std::string part; std::getline(in, part, ',');) {
        part.erase(0, part.find_first_not_of(' '));
        if (part.empty()) continue;
        try {
            stages.insert(std::stoi(part));
        } catch (const std::exception&) {
        }
    }
    const std::string wanted = std::to_string(itemId);
    std::vector<ItemSource> out;
    for (int stage : stages) {
        std::optional<std::vector<std::string>> rewards = rewardsOf(stage);
        bool found = false;
        if (rewards) {
            for (const std::string& entry : *rewards) {
                // The first readable entry wins. For item 7, "70/5" is another item, "7/20" gives
                // 20 percent and a later "7/50" is not read. If the percent cannot be parsed, the
                // search goes on.
                if (found) break;
                auto slash = entry.find('/');
                if (slash == std::string::npos || entry.substr(0, slash) != wanted) continue;
                try {
                    out.push_back({stage, std::stoi(entry.substr(slash + 1))});
                    found = true;
                } catch (const std::exception&) {
                }
            }
        }
        // A stage without any rewards list is reported the same way as one whose list lacks the
        // item.
        if (!found && missing) missing->push_back(stage);
    }
    // Stability keeps equal percents in stage order: stages 3, 5 and 8 at 20, 40 and 20 percent
    // come out as 5, 3, 8.
    std::stable_sort(out.begin(), out.end(),
                     [](const ItemSource& a, const ItemSource& b) { return a.percent > b.percent; });
    return out;
}

std::string MixCountText(int count, int colour) {
    const char* prefix = colour == 0   ? "<color=#A3A3A3>"
                         : colour == 1 ? "<color=#B6D09D>"
                         : colour == 2 ? "<color=#b55523>"
                                       : "";
    return fmt::format("{}{}</color>", prefix, count);
}

std::string RecipeLine(const std::string& name, int count, bool enough) {
    if (name.empty()) return "";
    std::string line = fmt::format("{} x {}", name, count);
    return enough ? line : "<color=#6E5E49>" + line + "</color>";
}

int GridRows(int count, int columns) {
    return columns <= 0 ? 0 : count / columns;
}

// GridRows rounds down, and the added row makes room for the remainder. Seven cells in 3 columns
// give 2 rows; with width 100 and spacing 10 the height is 110 x 3 = 330.
float GridContentHeight(float cellWidth, float spacing, int rows) {
    return (cellWidth + spacing) * static_cast<float>(rows + 1);
}

std::string SellQtyText(int value, int total) {
    return fmt::format("{}/ {}", value, total);
}

// The values are positional, in the order ItemCategories declares its fields, so reordering those
// fields changes every result here.
ItemCategories CategoriesFor(TypeEnumData type) {
    switch (type) {
    case TypeEnumData::UnitFood:
    case TypeEnumData::CommonFood:
        return {true, false, true, false, false};
    case TypeEnumData::CommanderFood:
        return {false, true, true, false, false};
    case TypeEnumData::UnitTool:
    case TypeEnumData::CommonTool:
        return {true, false, false, true, false};
    case TypeEnumData::CommanderTool:
        return {false, true, false, true, false};
    case TypeEnumData::CommanderSkill:
        return {false, true, false, false, true};
    default:
        return {};
    }
}

} // namespace inventory
