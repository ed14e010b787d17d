#include "common/LocalizationUtil.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/World.h"
#include "save/Settings.h"

#include <fmt/format.h>

namespace common {

using data::GlobalState;

void LocalizationUtil::Awake() {
    if (instance && instance != this) {
        engine::World::Get().Destroy(object());
        return;
    }
    instance = this;
    engine::World::Get().KeepAcrossLoads(object());
}

void LocalizationUtil::OnDestroy() {
    if (instance == this) instance = nullptr;
}

template <class Table> std::string LocalizationUtil::Lookup(const Table& table, int id, const char* name) {
    if (!GlobalState::settings) engine::Fail("settings are not loaded");
    if (currlang != GlobalState::settings->Lang()) currlang = GlobalState::settings->Lang();
    auto& row = data::RowAt(table, id, name);
    return currlang == data::LangCodeEnumData::EN ? row.EN : row.KR;
}

std::string LocalizationUtil::GetItemNameText(int id) {
    if (GlobalState::localizationItemDatas &&
        id > static_cast<int>(GlobalState::localizationItemDatas->size()) - 1)
        VexilUtil::DebugLogError(fmt::format("> localizationItemDatas ID:{0}보다 작습니다.", id));
    return Lookup(GlobalState::localizationItemDatas, id, "LocalizationItem");
}
std::string LocalizationUtil::GetDescriptionText(int id) {
    if (GlobalState::localizationDescriptionDatas &&
        id > static_cast<int>(GlobalState::localizationDescriptionDatas->size()) - 1)
        VexilUtil::DebugLogError(fmt::format("> GetDescriptionText는 ID:{0}보다 작습니다.", id));
    return Lookup(GlobalState::localizationDescriptionDatas, id, "LocalizationDescription");
}
std::string LocalizationUtil::GetGUIText(int id) {
    return Lookup(GlobalState::localizationGUITextDatas, id, "LocalizationGUIText");
}
std::string LocalizationUtil::GetTypeText(int id) {
    return Lookup(GlobalState::localizationTypeDatas, id, "LocalizationType");
}
std::string LocalizationUtil::GetGuideMsgText(int id) {
    return Lookup(GlobalState::localizationGuideMessageDatas, id, "LocalizationGuideMessage");
}
std::string LocalizationUtil::GetLabelText(int id) {
    return Lookup(GlobalState::localizationLabelDatas, id, "LocalizationLabel");
}
std::string LocalizationUtil::GetChapterText(int id) {
    return Lookup(GlobalState::localizationChapterDatas, id, "LocalizationChapter");
}
std::string LocalizationUtil::GetStoreText(int id) {
    return Lookup(GlobalState::localizationStoreDatas, id, "LocalizationStore");
}
std::string LocalizationUtil::GetOperationText(int id) {
    return Lookup(GlobalState::localizationOperationDatas, id, "LocalizationOperation");
}
std::string LocalizationUtil::GetTimedMsgText(int id) {
    return Lookup(GlobalState::localizationTimedMessageDatas, id, "LocalizationTimedMessage");
}
std::string LocalizationUtil::GetUnitText(int id) {
    return Lookup(GlobalState::localizationUnitDatas, id, "LocalizationUnit");
}
std::string LocalizationUtil::GetSubmissionText(int id) {
    return Lookup(GlobalState::localizationSubmissionDatas, id, "LocalizationSubmission");
}
std::string LocalizationUtil::GetDailyMissonText(int id) {
    return Lookup(GlobalState::localizationDailyMissonDatas, id, "LocalizationDailyMisson");
}

} // namespace common
