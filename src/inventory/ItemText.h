#pragma once
/// The text rows the inventory's screens and dialogs show, in the player's language. They read
/// the tables directly, so a screen opened without the loading scene still reads right.

#include <string>

namespace inventory::text {

std::string Gui(int id);
std::string Guide(int id);
std::string Desc(int id);
std::string Item(int id);
std::string Label(int id);

} // namespace inventory::text
