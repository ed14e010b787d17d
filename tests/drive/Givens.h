#pragma once
/// Givens: the states a journey may start from without playing up to them: a fresh recruit's
/// save slot or a veteran's with gold, medals, rubies and items, and a screen opened directly.

#include <string>
#include <vector>

namespace drive {

/// Loads the tables when needed and puts a new save slot in play; "" or why it could not.
std::string Given(const std::string& who);
/// Adds to the slot in play: "boxes N", "bars N" (infinite bars), "supply ID" (a drawn item waiting in the
/// supplies), "item ID N" (sets the count), "gold N" (sets the gold), "cleared STAGE"; "" or why it could
/// not.
std::string Give(const std::vector<std::string>& what);
/// Switches the language ("en" or "kr") and refreshes every label.
std::string SetLanguage(const std::string& lang);
/// Loads a scene by its name and points the dialog registry at it.
std::string OpenScene(const std::string& name);
/// Once the opened scene is in place: the dialog registry forgets the last scene's dialogs.
void AfterOpen();

} // namespace drive
