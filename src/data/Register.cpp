/*
 * Makes GlobalDataImporter known to the engine under its own class name.
 */
#include "data/Register.h"

#include "data/GlobalDataImporter.h"
#include "engine/scene/Type.h"

namespace data {

void RegisterDataComponents() {
    engine::Register<GlobalDataImporter>("GlobalDataImporter");
}

} // namespace data
