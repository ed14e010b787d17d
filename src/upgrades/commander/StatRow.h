#pragma once
/// StatRow: one stat line of the skill screens: its name, the current value and, below the
/// maximum level, the next value with a percent or seconds unit.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace upgrades {

class StatRow : public engine::Component {
public:
    static void Describe(engine::Type<StatRow>& type) {
        type.Child("name", &StatRow::name, "name");
        type.Child("currLvStat", &StatRow::currLvStat, "curr");
        type.Child("nextLvStat", &StatRow::nextLvStat, "nextArea/next");
        type.Child("nextLvStatArea", &StatRow::nextLvStatArea, "nextArea");
        type.Child("percent", &StatRow::percent, "curr/percent");
        type.Child("seconds", &StatRow::seconds, "curr/seconds");
    }

    engine::Ref<engine::ui::Text> name, currLvStat, nextLvStat;
    engine::Ref<engine::Object> nextLvStatArea, percent, seconds;

    /// Fills the line; an empty `next` hides the next-value area.
    void Set(const std::string& label, const std::string& current, const std::string& next, bool isPercent,
             bool isSeconds);
};

} // namespace upgrades
