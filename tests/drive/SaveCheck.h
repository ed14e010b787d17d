#pragma once
/// SaveCheck: reads every record of a data folder the way the game does when it starts and when
/// a slot is opened, to show that whatever happened to the process before (a kill in the middle
/// of a write, say) left each slot loadable. Meant to run on a started game before its first
/// frame, so that no scene has had the chance to write over what is there.

#include <string>

namespace drive {

/// Reads the settings, the player's status, the slot list and the five records of each of the
/// five slots. Prints a line a slot in use; an empty result means every record read, none was
/// set aside and no count went negative, otherwise it says what went wrong.
std::string CheckSaves();

} // namespace drive
