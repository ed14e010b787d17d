/*
 * Each function here binds one localization table to the shared Lookup, which picks the row and
 * then the language column.
 */
#include "inventory/ItemText.h"

#include "data/GlobalState.h"
#include "save/Settings.h"

namespace inventory::text {

namespace {
// The language is read on every call, so a change shows the next time a text is fetched, not in
// strings already handed out. Without loaded settings, or with any language but EN, the Korean
// column is used.
template <class Table> std::string Lookup(const Table& table, int id, const char* name) {
    const auto& row = data::RowAt(table, id, name);
    const bool english =
        data::GlobalState::settings && data::GlobalState::settings->Lang() == data::LangCodeEnumData::EN;
    return english ? row.EN : row.KR;
}
} // namespace

std::string Gui(int id) {
    return Lookup(data::GlobalState::localizationGUITextDatas, id, "LocalizationGUIText");
}
std::string Guide(int id) {
    return Lookup(data::GlobalState::localizationGuideMessageDatas, id, "LocalizationGuideMessage");
}
std::string Desc(int id) {
    return Lookup(data::GlobalState::localizationDescriptionDatas, id, "LocalizationDescription");
}
std::string Item(int id) {
    return Lookup(data::GlobalState::localizationItemDatas, id, "LocalizationItem");
}
std::string Label(int id) {
    return Lookup(data::GlobalState::localizationLabelDatas, id, "LocalizationLabel");
}

} // namespace inventory::text
