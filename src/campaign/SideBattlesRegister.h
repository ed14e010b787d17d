#pragma once
/// Registers the components of the side battles: the raid's dialogs, the artillery duel and the
/// food fight.

namespace campaign {
void RegisterSideBattleComponents();
}
