#pragma once
/// ChapterBattleSwordFightingManager: the hired band's fight. One draw against the band's defeat
/// chance decides it; the win or defeat bar plays, and its clip's length later (or at OK) the
/// result dialog opens.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace campaign::raid {

class ChapterBattleSwordFightingManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterBattleSwordFightingManager>& type) {
        type.Child("battleBarWin", &ChapterBattleSwordFightingManager::battleBarWin, "frame/battleBarWin");
        type.Child("battleBarDefeat", &ChapterBattleSwordFightingManager::battleBarDefeat,
                   "frame/battleBarDefeat");
        type.Child("goCreditKnight", &ChapterBattleSwordFightingManager::goCreditKnight, "frame/picA");
        type.Child("goCheapBrotherhood", &ChapterBattleSwordFightingManager::goCheapBrotherhood,
                   "frame/picB");
        type.Operation("OnOK", &ChapterBattleSwordFightingManager::OnOK);
    }

    int stageIdx = 0;
    bool isCreditKnight = false, isWin = false;
    float clipLength = 0;
    int localIdGUITxtNameA = 55, localIdGUITxtNameB = 56, localIdDescTxtScript = 594, localIdGUITxtOK = 0;
    engine::Ref<engine::Object> battleBarWin, battleBarDefeat, goCreditKnight, goCheapBrotherhood;
    engine::RoutineHandle coCallResultModal;

    void OnEnable() override;
    void OnOpen(int idx, bool creditKnight);
    void OnOK();
    void ResetModal();
    void OnClose();

private:
    engine::Routine CallResultModal(float freezeTime);
};

} // namespace campaign::raid
