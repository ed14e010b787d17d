#pragma once
/// UpgradeWalletStrip: the holdings the upgrade screens' prices are paid from (gold, medals,
/// rubies, ad coins), kept current while the screen is open.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace upgrades {

class UpgradeWalletStrip : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeWalletStrip>& type) {
        type.Field("gold", &UpgradeWalletStrip::gold);
        type.Field("medal", &UpgradeWalletStrip::medal);
        type.Field("ruby", &UpgradeWalletStrip::ruby);
        type.Field("adCoin", &UpgradeWalletStrip::adCoin);
    }

    engine::Ref<engine::ui::Text> gold, medal, ruby, adCoin;

    void Update() override;
};

} // namespace upgrades
