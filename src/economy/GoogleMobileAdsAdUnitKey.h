#pragma once
/// GoogleMobileAdsAdUnitKey: the advert placements by scene. Each scene that offers adverts has
/// one entry with its Android and iOS placement ids, copied from the placement table; only the
/// Android ids are looked up while the game runs.

#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <map>
#include <string>
#include <vector>

namespace economy {

class GoogleMobileAdsAdUnitKey : public engine::Component {
public:
    struct AdUnitInfo {
        std::string aosId, iosId;
        data::SceneEnumData type = data::SceneEnumData::Loading;
    };

    static void Describe(engine::Type<GoogleMobileAdsAdUnitKey>&) {}

    static inline engine::Ref<GoogleMobileAdsAdUnitKey> instance;

    std::vector<AdUnitInfo> adTypeList;
    /// Scene number -> Android placement id, built from `adTypeList` when the component starts.
    std::map<int, std::string> adTypeDic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// One entry per advert scene, from the placement table's rows: the battle and the duel share
    /// the battle placement, the shop has its own, the inventory and both upgrade scenes the item one.
    static std::vector<AdUnitInfo> EntriesFromTable();

private:
    engine::Routine CoBuild();
};

} // namespace economy
