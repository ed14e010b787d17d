#pragma once
/// ResultItemSlot: fills one item slot of a result screen (icon, level, count, grey or lit) and
/// flashes it in real time, since the result screens stop game time.

#include <string_view>

namespace engine {
class Object;
}

namespace campaign {

struct ResultItemSlot {
    /// `slot` holds "icon", "level", "count" and an optional "flash"; id -1 empties it.
    static void Fill(engine::Object* slot, int itemId, int count, bool greyed = false);
    static void Flash(engine::Object* slot);
};

} // namespace campaign
