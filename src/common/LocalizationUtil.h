#pragma once
/// LocalizationUtil: the texts of the text tables by row id, in English when the language setting
/// is English and in Korean for every other language. An id outside its table is an error.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <optional>
#include <string>
#include <string_view>

namespace common {

class LocalizationUtil : public engine::Component {
public:
    static inline LocalizationUtil* instance = nullptr;
    static void Describe(engine::Type<LocalizationUtil>&) {}
    void Awake() override;
    void OnDestroy() override;

    std::string GetItemNameText(int id);
    std::string GetDescriptionText(int id);
    std::string GetGUIText(int id);
    std::string GetTypeText(int id);
    std::string GetGuideMsgText(int id);
    std::string GetLabelText(int id);
    std::string GetChapterText(int id);
    std::string GetStoreText(int id);
    std::string GetOperationText(int id);
    std::string GetTimedMsgText(int id);
    std::string GetUnitText(int id);
    std::string GetSubmissionText(int id);
    std::string GetDailyMissonText(int id);

    /// A text key of the layouts ("GUI:101", "Guide:75", "Label:3", ...) in the player's
    /// language; nothing for text that is not a key, so it shows as written.
    std::optional<std::string> FindKeyText(std::string_view key);

private:
    template <class Table> std::string Lookup(const Table& table, int id, const char* name);
    data::LangCodeEnumData currlang = data::LangCodeEnumData::KR;
};

} // namespace common
