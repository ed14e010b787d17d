#pragma once
/// AllyMinion: the slot's ten deploy slots and the upgrade state of every ally unit kind.

#include "data/Rows.h"
#include "save/ObservableDictionary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class AllyMinion {
public:
    struct AllyMinionSlot {
        int selectedID = 0;
        std::optional<std::vector<int>> panelIDs;
        bool isLock = false;
        template <class V> void Fields(V& v) {
            v("selectedID", selectedID);
            v("panelIDs", panelIDs);
            v("isLock", isLock);
        }
    };
    struct AllyMinionStat {
        int attID = 0, attMaxLv = 0, hpID = 0, hpMaxLv = 0, unlockID = 0;
        bool isUnLock = false;
        template <class V> void Fields(V& v) {
            v("attID", attID);
            v("attMaxLv", attMaxLv);
            v("hpID", hpID);
            v("hpMaxLv", hpMaxLv);
            v("unlockID", unlockID);
            v("isUnLock", isUnLock);
        }
    };
    using Stats = ObservableDictionary<int, AllyMinionStat>;

    std::optional<std::vector<AllyMinionSlot>> allyMinionSlotList;
    /// The deploy slots; asking before they are read or built is a fault.
    std::vector<AllyMinionSlot>& Slots();
    Stats statDic{StorageType::Type::AllyMinion};
    bool hadStatContainer = false;

    void SetObservableData(const std::vector<std::pair<int, AllyMinionStat>>& stats);
    void SetData(const std::shared_ptr<AllyMinion>& loaded);
    static void SaveData();
    /// The airborne unit's row: the last unit row, in table order, drawn as "min_ally_airb".
    static std::optional<data::UnitAllyMinionData> GetAirbourneData();

    template <class V> void Fields(V& v) {
        v("allyMinionSlotList", allyMinionSlotList);
        v("statDic", statDic);
    }
    std::string ToJson() const;
    /// The text of its save file (the JSON in the file's layout), built in one pass.
    std::string ToSaveText() const;
    static std::shared_ptr<AllyMinion> FromJson(const std::string& text);
    static std::shared_ptr<AllyMinion> Load(int slotId);

private:
    void BuildStats();
    void BuildSlots();
};

} // namespace save
