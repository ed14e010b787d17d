/*
 * Answers text keys and row ids with strings that live in the text tables of GlobalState.
 * FindKeyRow splits a key, chooses a getter by its prefix and returns the address of the row's
 * text; each getter passes its own table to Lookup, which picks the language column. Awake makes
 * this path available to the text widgets through the shared instance. The getters let errors out
 * to their caller, while the key path logs an engine error and answers null.
 */
#include "common/LocalizationUtil.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "save/Settings.h"

#include <fmt/format.h>

namespace common {

using data::GlobalState;

void LocalizationUtil::Awake() {
    // A copy that cannot claim the instance stops here, so it never installs the lookup.
    if (!engine::ClaimKeptInstance(instance, this)) return;
    // The lookup captures no component and reads `instance` at each call, so it answers null while
    // none is set instead of keeping a pointer of its own.
    engine::ui::SetTextLookup([](std::string_view key) -> const std::string* {
        return instance ? instance->FindKeyRow(key) : nullptr;
    });
}

void LocalizationUtil::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Copies the row's text, so the result stays valid after the tables are read again, unlike the
// pointer from FindKeyRow.
std::optional<std::string> LocalizationUtil::FindKeyText(std::string_view key) {
    if (const std::string* found = FindKeyRow(key)) return *found;
    return std::nullopt;
}

const std::string* LocalizationUtil::FindKeyRow(std::string_view key) {
    using Getter = const std::string& (LocalizationUtil::*)(int);
    // Prefixes are compared whole and by exact case, so "gui:101" matches none of them. All are
    // distinct, so their order does not affect the result.
    static const std::pair<std::string_view, Getter> prefixes[] = {
        {"Type", &LocalizationUtil::GetTypeText},
        {"Item", &LocalizationUtil::GetItemNameText},
        {"Desc", &LocalizationUtil::GetDescriptionText},
        {"GUI", &LocalizationUtil::GetGUIText},
        {"Label", &LocalizationUtil::GetLabelText},
        {"Guide", &LocalizationUtil::GetGuideMsgText},
        {"Chapter", &LocalizationUtil::GetChapterText},
        {"Store", &LocalizationUtil::GetStoreText},
        {"Operation", &LocalizationUtil::GetOperationText},
        {"Timed", &LocalizationUtil::GetTimedMsgText},
        {"Unit", &LocalizationUtil::GetUnitText},
        {"Submission", &LocalizationUtil::GetSubmissionText},
        {"Daily", &LocalizationUtil::GetDailyMissonText},
    };
    auto colon = key.find(':');
    // The difference counts the colon too, so at most six digits pass: "GUI:123456" gives 10 - 3 =
    // 7 and goes on, "GUI:1234567" gives 8 and is refused. This bounds the id at 999999, so the
    // sum below cannot overflow an int. A key that ends at its colon is refused as well.
    if (colon == std::string_view::npos || colon + 1 == key.size() || key.size() - colon > 7) return nullptr;
    int id = 0;
    for (char c : key.substr(colon + 1)) {
        // One character that is not a digit makes the whole text a non-key, so "Time: 5" fails on
        // its space. A minus sign fails too, which keeps ids from being negative.
        if (c < '0' || c > '9') return nullptr;
        id = id * 10 + (c - '0');
    }
    for (auto& [prefix, getter] : prefixes)
        if (key.substr(0, colon) == prefix) {
            // A layout naming a missing row is a content fault: say so and show the key.
            try {
                // The getters return references into the tables, so this address outlives the
                // call. Only engine::Error is turned into null; other exceptions pass through.
                return &(this->*getter)(id);
            } catch (const engine::Error& e) {
                VexilUtil::DebugLogError(fmt::format("text key {}: {}", key, e.what()));
                return nullptr;
            }
        }
    return nullptr;
}

template <class Table>
const std::string& LocalizationUtil::Lookup(const Table& table, int id, const char* name) {
    if (!GlobalState::settings) engine::Fail("settings are not loaded");
    // The setting is compared at every lookup, so a language change takes effect with the next
    // text asked for and needs no notice to this component.
    if (currlang != GlobalState::settings->Lang()) currlang = GlobalState::settings->Lang();
    auto& row = data::RowAt(table, id, name);
    return currlang == data::LangCodeEnumData::EN ? row.EN : row.KR;
}

const std::string& LocalizationUtil::GetItemNameText(int id) {
    // An id past the end is logged here before Lookup deals with it: with 5 rows, id 4 passes
    // quietly and id 5 is logged. The cast to int matters for an empty table, where the limit
    // becomes -1 and not a huge unsigned number. A table that is not loaded skips the check.
    if (GlobalState::localizationItemDatas &&
        id > static_cast<int>(GlobalState::localizationItemDatas->size()) - 1)
        VexilUtil::DebugLogError(fmt::format("> localizationItemDatas ID:{0}보다 작습니다.", id));
    return Lookup(GlobalState::localizationItemDatas, id, "LocalizationItem");
}
const std::string& LocalizationUtil::GetDescriptionText(int id) {
    if (GlobalState::localizationDescriptionDatas &&
        id > static_cast<int>(GlobalState::localizationDescriptionDatas->size()) - 1)
        VexilUtil::DebugLogError(fmt::format("> GetDescriptionText는 ID:{0}보다 작습니다.", id));
    return Lookup(GlobalState::localizationDescriptionDatas, id, "LocalizationDescription");
}
// This getter and those below log nothing themselves; a bad id shows only through the error raised
// from Lookup.
const std::string& LocalizationUtil::GetGUIText(int id) {
    return Lookup(GlobalState::localizationGUITextDatas, id, "LocalizationGUIText");
}
const std::string& LocalizationUtil::GetTypeText(int id) {
    return Lookup(GlobalState::localizationTypeDatas, id, "LocalizationType");
}
const std::string& LocalizationUtil::GetGuideMsgText(int id) {
    return Lookup(GlobalState::localizationGuideMessageDatas, id, "LocalizationGuideMessage");
}
const std::string& LocalizationUtil::GetLabelText(int id) {
    return Lookup(GlobalState::localizationLabelDatas, id, "LocalizationLabel");
}
const std::string& LocalizationUtil::GetChapterText(int id) {
    return Lookup(GlobalState::localizationChapterDatas, id, "LocalizationChapter");
}
const std::string& LocalizationUtil::GetStoreText(int id) {
    return Lookup(GlobalState::localizationStoreDatas, id, "LocalizationStore");
}
const std::string& LocalizationUtil::GetOperationText(int id) {
    return Lookup(GlobalState::localizationOperationDatas, id, "LocalizationOperation");
}
const std::string& LocalizationUtil::GetTimedMsgText(int id) {
    return Lookup(GlobalState::localizationTimedMessageDatas, id, "LocalizationTimedMessage");
}
const std::string& LocalizationUtil::GetUnitText(int id) {
    return Lookup(GlobalState::localizationUnitDatas, id, "LocalizationUnit");
}
const std::string& LocalizationUtil::GetSubmissionText(int id) {
    return Lookup(GlobalState::localizationSubmissionDatas, id, "LocalizationSubmission");
}
const std::string& LocalizationUtil::GetDailyMissonText(int id) {
    return Lookup(GlobalState::localizationDailyMissonDatas, id, "LocalizationDailyMisson");
}

} // namespace common
