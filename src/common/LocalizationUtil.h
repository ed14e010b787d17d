#pragma once
/// LocalizationUtil: the texts of the text tables by row id, in English when the language setting
/// is English and in Korean for every other language. An id outside its table is an error. Each
/// text is answered as it stands in its table, without a copy.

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

    const std::string& GetItemNameText(int id);
    const std::string& GetDescriptionText(int id);
    const std::string& GetGUIText(int id);
    const std::string& GetTypeText(int id);
    const std::string& GetGuideMsgText(int id);
    const std::string& GetLabelText(int id);
    const std::string& GetChapterText(int id);
    const std::string& GetStoreText(int id);
    const std::string& GetOperationText(int id);
    const std::string& GetTimedMsgText(int id);
    const std::string& GetUnitText(int id);
    const std::string& GetSubmissionText(int id);
    const std::string& GetDailyMissonText(int id);

    /// A text key of the layouts ("GUI:101", "Guide:75", "Label:3", ...) in the player's
    /// language; nothing for text that is not a key, so it shows as written.
    std::optional<std::string> FindKeyText(std::string_view key);
    /// The same, pointing into the text tables (so it holds until they are read again).
    const std::string* FindKeyRow(std::string_view key);

private:
    template <class Table> const std::string& Lookup(const Table& table, int id, const char* name);
    data::LangCodeEnumData currlang = data::LangCodeEnumData::KR;
};

} // namespace common
