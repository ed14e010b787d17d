#pragma once
/// ChapterCheckStarManager: the star-gate notice: the next chapter opens only with enough stars.
/// The map's next-chapter arrow and the victory screen's next-battle button open it.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace campaign {

class ChapterCheckStarManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterCheckStarManager>& type) {
        type.Field("starCntToPass", &ChapterCheckStarManager::starCntToPass);
        type.Operation("OnOpen", &ChapterCheckStarManager::OnOpen);
        type.Operation("OnClose", &ChapterCheckStarManager::OnClose);
    }

    int localGuiTitle = 60, localDescExplain = 603, localDescScript = 604, localGuiOK = 0;
    std::string parameter = "[N]";
    int starCntToPass = 0;

    void OnEnable() override;
    void OnOpen(int starCount);
    void OnClose();
    void SetExplain();
};

} // namespace campaign
