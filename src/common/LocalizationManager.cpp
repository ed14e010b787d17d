/*
 * Fills text labels from the entries in `labels`. Awake parses them into label objects, and a
 * malformed entry is reported as an error that quotes it. OnEnable then looks up each text through
 * LocalizationUtil and writes it, unless isCallByExternal is set. The text service therefore has
 * to exist by the time the labels are filled, but Awake does not use it.
 */
#include "common/LocalizationManager.h"

#include "common/LocalizationUtil.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"

#include <sstream>

namespace common {

namespace {

using Sheet = LocalizationManager::LabelObject::Sheet;

Sheet ParseSheet(const std::string& text, const std::string& entry) {
    static const std::pair<const char*, Sheet> names[] = {
        {"Type", Sheet::Type},       {"Item", Sheet::Item},   {"Description", Sheet::Description},
        {"GUIText", Sheet::GUIText}, {"Label", Sheet::Label}, {"GuideMessage", Sheet::GuideMessage},
    };
    for (auto& [name, sheet] : names)
        if (text == name) return sheet;
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        // The whole word has to be a number: "3" is taken, while "3a" is refused because only one
        // of its two characters was used.
        if (used == text.size()) return static_cast<Sheet>(value);
    } catch (const std::exception&) {
    }
    engine::Fail("label \"{}\": \"{}\" names no text table", entry, text);
}

} // namespace

void LocalizationManager::Awake() {
    engine::ClaimInstance(instance, this);
    std::stringstream list(labels);
    std::string entry;
    // An entry such as "Panel/Title GUIText 12" is split at white space, so a path cannot contain
    // spaces, and a fourth word is an error.
    while (std::getline(list, entry, ';')) {
        std::stringstream parts(entry);
        std::string path, sheet, id, extra;
        if (!(parts >> path)) continue; // blank entry
        if (!(parts >> sheet >> id) || (parts >> extra))
            engine::Fail("label \"{}\" is not \"path table id\"", entry);
        auto* target = engine::ResolvePath(object(), path);
        if (!target) engine::Fail("label \"{}\": no object at {}", entry, path);
        int msgId = 0;
        try {
            msgId = std::stoi(id);
        } catch (const std::exception&) {
            engine::Fail("label \"{}\": \"{}\" is not a row id", entry, id);
        }
        labelObjects.push_back(SetLocalObject(*target, path, ParseSheet(sheet, entry), msgId));
    }
}

void LocalizationManager::OnEnable() {
    // This runs at each enable, so the labels are looked up afresh whenever the object is shown
    // again.
    if (!isCallByExternal) SetStaticLocalizationObject(labelObjects);
}

void LocalizationManager::SetStaticLocalizationObject(const std::vector<LabelObject>& labelList) {
    auto* util = LocalizationUtil::instance;
    // Checked before the loop, so even an empty list needs the service.
    if (!util) throw engine::Error("no text service to fill the labels");
    for (auto& label : labelList) {
        std::string text;
        switch (label.sheet) {
        case Sheet::Item:
            text = util->GetItemNameText(label.msgId);
            break;
        case Sheet::Description:
            text = util->GetDescriptionText(label.msgId);
            break;
        case Sheet::GUIText:
            text = util->GetGUIText(label.msgId);
            break;
        case Sheet::Label:
            text = util->GetLabelText(label.msgId);
            break;
        case Sheet::GuideMessage:
            text = util->GetGuideMsgText(label.msgId);
            break;
        // Takes Sheet::Type and also a number accepted by ParseSheet that has no case above.
        default:
            text = util->GetTypeText(label.msgId);
            break;
        }
        label.textObj->SetText(std::move(text));
    }
}

LocalizationManager::LabelObject LocalizationManager::SetLocalObject(engine::Object& target, std::string memo,
                                                                     LabelObject::Sheet sheet,
                                                                     std::int32_t msgId) {
    LabelObject label;
    label.name = std::move(memo);
    label.sheet = sheet;
    label.msgId = msgId;
    // The Text component is looked up once here, and each later fill reuses the stored result.
    label.textObj = target.Get<engine::ui::Text>();
    return label;
}

} // namespace common
