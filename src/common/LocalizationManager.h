#pragma once
/// LocalizationManager: a screen's list of labels (a text widget, a text table and a row id),
/// filled in the player's language each time the screen is enabled, unless the screen fills them
/// itself when its texts are ready (`isCallByExternal`). In a layout the list is written as
/// `labels="txtTitle GUIText 12; panel/txtHint Label 3"`: a path from this object, a table, a row.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace common {

class LocalizationManager : public engine::Component {
public:
    struct LabelObject {
        enum class Sheet : std::int32_t {
            Type = 0,
            Item = 1,
            Description = 2,
            GUIText = 3,
            Label = 4,
            GuideMessage = 5
        };
        std::string name; // a memo naming the label
        Sheet sheet{};
        std::int32_t msgId{};
        engine::Ref<engine::ui::Text> textObj;
    };

    static void Describe(engine::Type<LocalizationManager>& type) {
        type.Field("labels", &LocalizationManager::labels);
        type.Field("isCallByExternal", &LocalizationManager::isCallByExternal);
    }

    static inline engine::Ref<LocalizationManager> instance;
    std::vector<LabelObject> labelObjects;
    bool isCallByExternal = false;

    void Awake() override;
    void OnEnable() override;

    /// Fills each label's widget from its table, in list order. An id outside its table raises,
    /// leaving that label and the ones after it as they were.
    void SetStaticLocalizationObject(const std::vector<LabelObject>& labels);
    /// A label for the text widget on `target`, as screens build their lists.
    static LabelObject SetLocalObject(engine::Object& target, std::string memo, LabelObject::Sheet sheet,
                                      std::int32_t msgId);

private:
    std::string labels; // the layout's form of the list, read once when the component wakes
};

} // namespace common
