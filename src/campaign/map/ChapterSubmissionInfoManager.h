#pragma once
/// ChapterSubmissionInfoManager: the sub-mission dialog of the map: a stage's up to three
/// sub-missions with their numbers and unit names filled in, ticked once achieved.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace campaign {

class ChapterSubmissionInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterSubmissionInfoManager>& type) {
        type.Field("stageId", &ChapterSubmissionInfoManager::stageId);
        type.Operation("OnClose", &ChapterSubmissionInfoManager::OnClose);
    }

    int stageId = -1;
    int localIdGUIDesc = 59, localIdGUITxtOK = 0;

    void OnEnable() override;
    void OnOpen(int stage);
    void OnClose();
    void SetSubmissions();
    /// A stage's sub-mission sentence with its parameters, ally ids named for the unit rows.
    static std::string SubmissionSentence(const std::string& entry, int* row = nullptr);
};

} // namespace campaign
