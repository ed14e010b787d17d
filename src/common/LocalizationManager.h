#pragma once
/// LocalizationManager: a screen's list of labels, each a text widget with the table and row it
/// shows. The list is filled each time the screen is enabled, unless the screen fills it itself
/// (`isCallByExternal`) once its texts are ready. In a layout the labels are two parallel lists:
/// `labels` (the text widgets) and `ids` ("GUI:89", "Desc:610", "Guide:75": the sheet names of the text
/// keys).

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class LocalizationManager : public engine::Component {
public:
    struct LabelObject {
        enum class Sheet { Type = 0, Item = 1, Description = 2, GUIText = 3, Label = 4, GuideMessage = 5 };
        std::string name;
        Sheet sheet;
        int msgId;
        engine::Ref<engine::ui::Text> textObj;
    };

    static void Describe(engine::Type<LocalizationManager>& type) {
        type.Field("labels", &LocalizationManager::labels);
        type.Field("ids", &LocalizationManager::ids);
        type.Field("isCallByExternal", &LocalizationManager::isCallByExternal);
    }

    static inline engine::Ref<LocalizationManager> instance;

    std::vector<engine::Ref<engine::ui::Text>> labels;
    std::vector<std::string> ids;
    bool isCallByExternal = false;
    std::vector<LabelObject> labelObjects;

    void Awake() override;
    void OnEnable() override;

    /// Fills each label's widget from its table and row.
    static void SetStaticLocalizationObject(const std::vector<LabelObject>& labelList);
    /// A label on the text widget of `target`, with a memo name for readers of the layout.
    static LabelObject SetLocalObject(engine::Object& target, std::string memo, LabelObject::Sheet sheet,
                                      int msgId);
    /// "GUI:89" as a sheet and a row; nullopt for anything else.
    static std::optional<std::pair<LabelObject::Sheet, int>> ParseId(std::string_view id);
};

} // namespace common
