#include "common/LocalizationManager.h"

#include "common/LocalizationUtil.h"
#include "engine/scene/Object.h"

#include <charconv>

namespace common {

using Sheet = LocalizationManager::LabelObject::Sheet;

void LocalizationManager::Awake() {
    if (!instance) instance = this;
    labelObjects.clear();
    for (size_t i = 0; i < labels.size() && i < ids.size(); ++i) {
        auto parsed = ParseId(ids[i]);
        if (!parsed) engine::Fail("label id \"{}\" is not Sheet:row", ids[i]);
        labelObjects.push_back({ids[i], parsed->first, parsed->second, labels[i]});
    }
}

void LocalizationManager::OnEnable() {
    if (!isCallByExternal) SetStaticLocalizationObject(labelObjects);
}

std::optional<std::pair<Sheet, int>> LocalizationManager::ParseId(std::string_view id) {
    auto colon = id.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view name = id.substr(0, colon), row = id.substr(colon + 1);
    int msgId = 0;
    auto [end, ec] = std::from_chars(row.data(), row.data() + row.size(), msgId);
    if (ec != std::errc() || end != row.data() + row.size()) return std::nullopt;
    // The same sheet names as the text keys of the layouts.
    static const std::pair<std::string_view, Sheet> sheets[] = {
        {"Type", Sheet::Type},   {"Item", Sheet::Item},   {"Desc", Sheet::Description},
        {"GUI", Sheet::GUIText}, {"Label", Sheet::Label}, {"Guide", Sheet::GuideMessage}};
    for (auto& [n, s] : sheets)
        if (n == name) return std::pair{s, msgId};
    return std::nullopt;
}

void LocalizationManager::SetStaticLocalizationObject(const std::vector<LabelObject>& labelList) {
    if (!LocalizationUtil::instance) engine::Fail("no text service");
    auto& util = *LocalizationUtil::instance;
    for (auto& label : labelList) {
        std::string text;
        switch (label.sheet) {
        case Sheet::Item:
            text = util.GetItemNameText(label.msgId);
            break;
        case Sheet::Description:
            text = util.GetDescriptionText(label.msgId);
            break;
        case Sheet::GUIText:
            text = util.GetGUIText(label.msgId);
            break;
        case Sheet::Label:
            text = util.GetLabelText(label.msgId);
            break;
        case Sheet::GuideMessage:
            text = util.GetGuideMsgText(label.msgId);
            break;
        default:
            text = util.GetTypeText(label.msgId);
            break;
        }
        label.textObj->SetText(std::move(text));
    }
}

LocalizationManager::LabelObject LocalizationManager::SetLocalObject(engine::Object& target, std::string memo,
                                                                     LabelObject::Sheet sheet, int msgId) {
    return {std::move(memo), sheet, msgId, target.Get<engine::ui::Text>()};
}

} // namespace common
