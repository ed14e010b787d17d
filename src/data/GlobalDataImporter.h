#pragma once
/// GlobalDataImporter: the component on the loading scene that reads every design table into
/// GlobalState when it is created. A malformed table stops the import there (that list and the
/// later ones stay absent), is logged with its file, row and column, and ends the game, since
/// the loading screen would otherwise wait for the missing lists for ever.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <optional>
#include <string>
#include <vector>

namespace data {

/// Reads all tables from the baked assets (JsonData/<Sheet>.txt) in load order into GlobalState.
/// Returns the fault that stopped it, or nothing when every table loaded.
std::optional<std::string> ImportTables();

/// Loads every table without touching GlobalState and lists every problem found: unreadable
/// files, bad cells, row ids that are not the row's position, keys repeated in the tables that
/// are looked up by key.
std::vector<std::string> CheckTables();

class GlobalDataImporter : public engine::Component {
public:
    static void Describe(engine::Type<GlobalDataImporter>&) {}
    void Awake() override;
};

} // namespace data
