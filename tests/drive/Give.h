#pragma once
/// Give: puts things into the slot in play for a journey, through the records' own setters:
/// supply boxes, infinite bars, a waiting supply, an item count, gold, or a cleared stage.

#include <string>
#include <vector>

namespace drive {

/// `give boxes N | bars N | supply ID | item ID N | gold N | cleared STAGE`; an empty result is success.
std::string Give(const std::vector<std::string>& what);

} // namespace drive
