/*
 * Makes WalletManager known to the engine under the name "WalletManager".
 */
#include "save/Register.h"

#include "engine/scene/Type.h"
#include "save/WalletManager.h"

namespace save {

void RegisterSaveComponents() {
    engine::Register<WalletManager>("WalletManager");
}

} // namespace save
