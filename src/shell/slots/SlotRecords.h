#pragma once
/// SlotRecords: puts the records of one save slot in play, either read from its files or new.
/// The slot screen calls these when a slot is chosen; the developer start uses them too.

namespace shell {

/// A new game in `slotId`: its summary joins the slot list and every record starts empty. Records
/// still in the slot's folder are moved aside first; false (and nothing changed) when they cannot be.
bool PutNewSlotInPlay(int slotId);
/// A saved game: each record of `slotId` is read from its file (an unreadable or missing one
/// starts empty).
void PutSavedSlotInPlay(int slotId);

} // namespace shell
