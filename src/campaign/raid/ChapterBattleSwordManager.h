#pragma once
/// ChapterBattleSwordManager: the raid dialog of the map. It offers the two mercenary bands, the
/// Credit Knights for a ruby and the Cheap Brotherhood for an ad coin, with their win chances,
/// or the stage's battle fought by the player.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace campaign::raid {

class ChapterBattleSwordManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterBattleSwordManager>& type) {
        type.Field("stageIdx", &ChapterBattleSwordManager::stageIdx);
        type.Operation("OnEmployCredit", &ChapterBattleSwordManager::OnEmployCredit);
        type.Operation("OnEmployInExpensive", &ChapterBattleSwordManager::OnEmployInExpensive);
        type.Operation("OnGoBattle", &ChapterBattleSwordManager::OnGoBattle);
        type.Operation("OnClose", &ChapterBattleSwordManager::OnClose);
        type.Operation("ShowShortMessage", &ChapterBattleSwordManager::ShowShortMessage);
    }

    int stageIdx = 0;
    int localDescAlert = 589, localGUINameA = 55, localDescMercenaryA = 590, localLblWinPercentA = 26,
        localGUIEmployA = 58, localGUINameB = 56, localDescMercenaryB = 591, localLblWinPercentB = 26,
        localGUIEmployB = 58, localGUINameC = 57, localDescMercenaryC = 592, localGUIEmployC = 54;

    void OnEnable() override;
    void OnOpen(int idx);
    void OnEmployCredit();
    void OnEmployInExpensive();
    void OnGoBattle();
    void OnClose();
    void ShowShortMessage(int shortMsgID);

private:
    void FillTexts();
};

} // namespace campaign::raid
