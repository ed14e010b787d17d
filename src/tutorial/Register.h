#pragma once
/// The guided tutorial's components, and the hooks by which other screens ask after it.

namespace tutorial {

void RegisterTutorialComponents();

} // namespace tutorial
