#pragma once
/// DebugModeForCU: starts a commander or item screen without the loading screen. When it is
/// created it reads the tables those screens need from its own list of table files, the global
/// records and one save slot's inventory and commander; on its first frame it sets the item atlas.

#include "common/AtlasImages.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace devtools {

class DebugModeForCU : public engine::Component {
public:
    /// The slot loaded, the tint-test image, the scene's currency bar and the table files read.
    struct Temporary {
        int slotIndex = 0;
        engine::Ref<engine::ui::Image> tempImg;
        engine::Ref<engine::Object> walletTemplate;
        // The table files read, in this order (paths in the baked assets).
        std::string UnitCommander = "JsonData/UnitCommander.txt";
        std::string UnitCommanderTactics = "JsonData/UnitCommanderTactics.txt";
        std::string UnitCommanderStat_Tactics = "JsonData/UnitCommanderStat_Tactics.txt";
        std::string UnitCommanderSkill = "JsonData/UnitCommanderSkill.txt";
        std::string UnitCommanderStat_Skill_Attack = "JsonData/UnitCommanderStat_Skill_Attack.txt";
        std::string UnitCommanderStat_Skill_Train = "JsonData/UnitCommanderStat_Skill_Train.txt";
        std::string LocalizationDescription = "JsonData/LocalizationDescription.txt";
        std::string LocalizationType = "JsonData/LocalizationType.txt";
        std::string LocalizationTimedMessage = "JsonData/LocalizationTimedMessage.txt";
        std::string LocalizationGuideMessage = "JsonData/LocalizationGuideMessage.txt";
        std::string LocalizationGUIText = "JsonData/LocalizationGUIText.txt";
        std::string LocalizationItem = "JsonData/LocalizationItem.txt";
        std::string StoreCurrency = "JsonData/StoreCurrency.txt";
        std::string ItemItemInfo = "JsonData/ItemItemInfo.txt";
        std::string ItemPub = "JsonData/ItemPub.txt";
        std::string ItemComFd = "JsonData/ItemComFd.txt";
        std::string ItemComSk = "JsonData/ItemComSk.txt";
        std::string ItemComTo = "JsonData/ItemComTo.txt";
        std::string ItemMinFd = "JsonData/ItemMinFd.txt";
        std::string ItemMinTo = "JsonData/ItemMinTo.txt";
        std::string ItemCommon = "JsonData/ItemDefaultValue.txt";
    };
    struct AtalsImgs {
        common::AtlasImages::AtalsType type = common::AtlasImages::AtalsType::None;
        std::string spriteAtlas;
    };

    Temporary forDebug;
    std::vector<AtalsImgs> atalsImgs;
    /// The atlas list as the scene writes it: "kind:atlas;kind:atlas" (kind by number).
    std::string atlases;

    // The scene sets these; they are copied into forDebug when the component wakes.
    int slotIndex = 0;
    engine::Ref<engine::ui::Image> tempImg;
    engine::Ref<engine::Object> walletTemplate;

    static void Describe(engine::Type<DebugModeForCU>& type);
    void Awake() override;
    void Start() override;
    void TempSetGlobalState();
    void TempSetAtlasImage();
    void TempAdjustImgHSV();
};

} // namespace devtools
