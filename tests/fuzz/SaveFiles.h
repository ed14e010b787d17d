#pragma once
/// SaveFiles: what the save-file fuzzers share: a data folder of their own with a fixed key, the
/// design tables loaded (the records' caps come from them), and a record file put in place and
/// read back through the game's own loader, as the game reads it at start.

#include "save/StorageType.h"

#include <string>

namespace fuzz {

/// Once per run; `argv0` finds the baked assets beside the build's programs.
void PrepareSaves(const char* argv0);
/// Writes `bytes` as the file of `type` (slot 0 for the slot records) and loads it. The loader
/// must read it or set it aside; anything it lets escape is a fault.
void LoadAsFile(save::StorageType::Type type, const std::string& bytes);
/// The record kinds in a fixed order, for picking one by a byte.
save::StorageType::Type KindAt(unsigned char index);
/// The JSON of a record of that kind as a new game makes it.
std::string EmptyRecord(save::StorageType::Type type);

} // namespace fuzz
