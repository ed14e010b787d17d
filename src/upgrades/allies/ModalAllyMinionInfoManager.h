#pragma once
/// ModalAllyMinionInfoManager: the detail dialog of one unit kind: counts, levels, weapons with
/// their damage and range spans, extra skill, debuff, armour and hand signal. It reads only.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace upgrades {

class ModalAllyMinionInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalAllyMinionInfoManager>& type);

    static inline engine::Ref<ModalAllyMinionInfoManager> instance;
    int test_id = 10;
    engine::Ref<engine::ui::Text> title, unitInfoText, unitCntLabel, unitCnt, fdCntLabel, fdCnt, lvCntLabel,
        lvCnt, lvHelp, attLabel, attCnt, hpLabel, hpCnt, hpStat, bulletTitle, mainLabel, mainName,
        mainStatLabel, mainStat, mainDesc, subLabel, subName, subStatLabel, subStat, subDesc, extraLabel,
        extraName, extraDesc, extraStat, debuffLabel, debuffName, debuffDesc, debuffStatLabel, debuffStat,
        armorLabel, armorName, armorDesc, signalLabel, signalName, signalDesc;
    engine::Ref<engine::ui::Image> rankImg, unitImg, mainIcon, subIcon, extraIcon, debuffIcon, armorIcon,
        signalIcon;
    engine::Ref<engine::ui::Slider> attSlider, hpSlider;

    void Awake() override;
    void OnDestroy() override;
    void OpenModal(int id);
    void OnCloseModal();
    void OpenTestModal() { SetInfo(test_id); }
    void SetInfo(int id);
};

} // namespace upgrades
