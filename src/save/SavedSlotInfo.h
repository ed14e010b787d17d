#pragma once
/// SavedSlotInfo: the summary of one save slot shown on the slot screen: slot number, furthest
/// cleared stage, created version, time of the last change and finished tutorial phases.

#include "common/DateTime.h"
#include "data/Enums.h"

#include <map>
#include <optional>
#include <string>

namespace save {

class SavedSlotInfo {
public:
    int slotId = 0;
    std::map<data::PhaseTypeEnumData, bool> phaseClear;
    data::DifficultyEnumData difficulty = data::DifficultyEnumData::Normal;
    int chapter = 0;
    int stage = 0;
    std::optional<std::string> createdVersion;

    /// "yyyy/MM/dd HH:mm:ss" of the last change, local time.
    std::string UpdatedDt() const;
    void SetUpdatedDt(const std::string& text);
    void Stamp(common::DateTime localNow) { updatedDt = localNow; }

    /// The first of Phase1..Phase4 not yet finished, None when all are.
    data::PhaseTypeEnumData GetCurrentPhase() const;
    void SetPhaseData(data::PhaseTypeEnumData phase, bool isSkip);

    template <class V> void Fields(V& v) {
        v("slotId", slotId);
        v("phaseClear", phaseClear);
        v("difficulty", difficulty);
        v("chapter", chapter);
        v("stage", stage);
        v("createdVersion", createdVersion);
        v.Property(
            "UpdatedDt", [this] { return UpdatedDt(); }, [this](const std::string& t) { SetUpdatedDt(t); });
    }

private:
    common::DateTime updatedDt = common::MinDateTime();
};

} // namespace save
