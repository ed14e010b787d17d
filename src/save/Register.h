#pragma once

namespace save {

/// Registers the record folder's components (the currency bar).
void RegisterSaveComponents();

} // namespace save
