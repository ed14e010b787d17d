/*
 * Turns the placement table into the scene-to-Android-id map that GoogleMobileAdsManager waits
 * for. Awake claims the single instance, Start lets only that instance run CoBuild, and CoBuild
 * waits for the table unless adTypeList already has entries, which then take precedence.
 */
#include "economy/GoogleMobileAdsAdUnitKey.h"

#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"

namespace economy {

using data::AdUnitNameEnumData;
using data::SceneEnumData;

void GoogleMobileAdsAdUnitKey::Awake() {
    engine::ClaimInstance(instance, this);
}

void GoogleMobileAdsAdUnitKey::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void GoogleMobileAdsAdUnitKey::Start() {
    if (instance.Get() == this) StartRoutine(CoBuild());
}

std::vector<GoogleMobileAdsAdUnitKey::AdUnitInfo> GoogleMobileAdsAdUnitKey::EntriesFromTable() {
    std::vector<AdUnitInfo> entries;
    const auto& rows = data::GlobalState::gameSettingAdMobUnitIDDatas;
    if (!rows) return entries;
    const std::pair<SceneEnumData, AdUnitNameEnumData> sceneRow[] = {
        {SceneEnumData::Battle, AdUnitNameEnumData::BattleAdCoin},
        {SceneEnumData::FireFight, AdUnitNameEnumData::BattleAdCoin},
        {SceneEnumData::Shop, AdUnitNameEnumData::ShopAdCoin},
        {SceneEnumData::Inventory, AdUnitNameEnumData::ItemPurchase},
        {SceneEnumData::AllyMinionUpgrade, AdUnitNameEnumData::ItemPurchase},
        {SceneEnumData::CommanderUpgrade, AdUnitNameEnumData::ItemPurchase}};
    for (auto [scene, placement] : sceneRow) {
        // The enum value is the row's index, so the table's row order must match
        // AdUnitNameEnumData. A scene whose row lies past the end gets no entry.
        const auto row = static_cast<size_t>(placement);
        if (row < rows->size())
            entries.push_back({(*rows)[row].AOSAdUnitID, (*rows)[row].IOSAdUnitID, scene});
    }
    return entries;
}

// The placement table loads with the other design tables at start-up; the entries wait for it.
engine::Routine GoogleMobileAdsAdUnitKey::CoBuild() {
    co_await engine::Until([this] {
        return !adTypeList.empty() || data::HasRows(data::GlobalState::gameSettingAdMobUnitIDDatas);
    });
    if (adTypeList.empty()) adTypeList = EntriesFromTable();
    // No wait occurs inside this loop, so a routine polling the map sees it either empty or
    // complete.
    for (const auto& entry : adTypeList)
        adTypeDic[static_cast<int>(entry.type)] = entry.aosId;
}

} // namespace economy
