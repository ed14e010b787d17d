#include "inventory/Register.h"

#include "engine/scene/Type.h"
#include "inventory/ModalItemCheckManager.h"
#include "inventory/ModalItemCheckResManager.h"

namespace inventory {

void RegisterInventoryComponents() {
    engine::Register<ModalItemCheckManager>("ModalItemCheckManager");
    engine::Register<ModalItemCheckResManager>("ModalItemCheckResManager");
}

} // namespace inventory
