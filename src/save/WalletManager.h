#pragma once
/// WalletManager: the currency bar at the top of the menu screens, showing rubies, gold and ad
/// coins. The first bar of a scene is the one the records refresh; a value above its cap shows
/// the cap's short message. Its texts come from the layout or, when left unset, from the bar's
/// children "Ruby/Cnt", "Gold/Cnt" and "ADCoin/Cnt" (the ad-coin text may be missing).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "save/CurrencyBar.h"

#include <cstdint>
#include <functional>
#include <string>

namespace save {

class WalletManager : public engine::Component, public CurrencyBar {
public:
    static void Describe(engine::Type<WalletManager>& type) {
        type.Field("txtADCoinCnt", &WalletManager::txtADCoinCnt);
        type.Field("txtRubyCnt", &WalletManager::txtRubyCnt);
        type.Field("txtGoldCnt", &WalletManager::txtGoldCnt);
        type.Operation("OnMoveStore", &WalletManager::OnMoveStore);
        type.Operation("OnTempSetRuby", &WalletManager::OnTempSetRuby);
        type.Operation("OnTempSetGold", &WalletManager::OnTempSetGold);
        type.Operation("OnTempSetMedal", &WalletManager::OnTempSetMedal);
    }

    static inline engine::Ref<WalletManager> instance;

    engine::Ref<engine::ui::Text> txtADCoinCnt;
    engine::Ref<engine::ui::Text> txtRubyCnt;
    engine::Ref<engine::ui::Text> txtGoldCnt;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetRubyCnt(int count) override;
    bool SetGoldCnt(std::int64_t count) override;
    void SetADCoinCnt(int count) override;

    /// Gold as the bar shows it: "999,999", "1,234.5k", and "1,000.0M" from a billion up.
    static std::string ConvertCurrency(std::int64_t gold);

    /// Opens the shop over the current screen; the scene service installs how.
    static inline std::function<void()> openStore;
    void OnMoveStore();
    /// Refreshes the commander tactics screen's medal count when that screen is open; the
    /// upgrade screens install it.
    static inline std::function<void()> onMedalsChanged;
    // Developer buttons.
    void OnTempSetRuby(int n);
    void OnTempSetGold(int n);
    void OnTempSetMedal(int n);
};

} // namespace save
