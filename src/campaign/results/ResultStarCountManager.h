#pragma once
/// ResultStarCountManager: the victory stars' clip calls it at each star as it lands.

#include "campaign/ScreenKit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace campaign {

class ResultStarCountManager : public engine::Component {
public:
    static void Describe(engine::Type<ResultStarCountManager>& type) {
        type.Operation("OnPlayStarCnt", &ResultStarCountManager::OnPlayStarCnt);
    }
    void OnPlayStarCnt() { kit::Sfx(data::SFXKeyEnumData::MissionSuccessSubMissionStar); }
};

} // namespace campaign
