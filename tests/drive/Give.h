#pragma once
/// Give: puts things into the slot in play for a journey, through the records' own setters:
/// supply boxes, infinite bars, a waiting supply, an item count, gold, rubies, a cleared stage, or
/// progress on a daily mission.

#include <string>
#include <vector>

namespace drive {

/// `give boxes N | bars N | supply ID | item ID N | gold N | rubies N | cleared STAGE | mission TYPE KEY N`;
/// an empty result is success.
std::string Give(const std::vector<std::string>& what);

} // namespace drive
