#include "upgrades/UpgradeText.h"

#include "data/GlobalState.h"
#include "save/Settings.h"
#include "shell/ScreenToast.h"

namespace upgrades::text {

namespace {

bool English() {
    return data::GlobalState::settings && data::GlobalState::settings->Lang() == data::LangCodeEnumData::EN;
}

template <class Table> std::string Lookup(const Table& table, int id, const char* name) {
    const auto& row = data::RowAt(table, id, name);
    return English() ? row.EN : row.KR;
}

} // namespace

using data::GlobalState;

std::string Gui(int id) {
    return Lookup(GlobalState::localizationGUITextDatas, id, "LocalizationGUIText");
}
std::string Type(int id) {
    return Lookup(GlobalState::localizationTypeDatas, id, "LocalizationType");
}
std::string Desc(int id) {
    return Lookup(GlobalState::localizationDescriptionDatas, id, "LocalizationDescription");
}
std::string Guide(int id) {
    return Lookup(GlobalState::localizationGuideMessageDatas, id, "LocalizationGuideMessage");
}
std::string Label(int id) {
    return Lookup(GlobalState::localizationLabelDatas, id, "LocalizationLabel");
}
std::string Unit(int id) {
    return Lookup(GlobalState::localizationUnitDatas, id, "LocalizationUnit");
}
std::string Item(int id) {
    return Lookup(GlobalState::localizationItemDatas, id, "LocalizationItem");
}
std::string TypeKorean(int id) {
    return data::RowAt(GlobalState::localizationTypeDatas, id, "LocalizationType").KR;
}

void ShortMessage(int id) {
    shell::ShowToast(id);
}

} // namespace upgrades::text
