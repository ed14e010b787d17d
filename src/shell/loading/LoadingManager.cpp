/*
 * Loading starts by undoing a half-done restore, then settles the save key, reads the account and
 * settings records, and builds the lookup tables that the rest of the game shares through
 * GlobalState. Init does this in a fixed order, because each step relies on the one before, and
 * adds up in loadingMaxDataCnt how many steps the bar will take. CoProgress then walks the same
 * tables one row a frame, counting as it goes. The play button appears only if its count ends
 * equal to that total, so the two sides must count alike.
 */
#include "shell/loading/LoadingManager.h"

#include "common/AtlasImages.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/Settings.h"
#include "save/UserStatus.h"
#include "shell/TextKey.h"
#include "shell/audio/AudioManager.h"
#include "shell/cloud/RestoreSwap.h"
#include "shell/loading/AppUpdateManager.h"
#include "shell/opening/OpeningManager.h"
#include "shell/scenes/MgmtScene.h"

#include <algorithm>
#include <fmt/format.h>

namespace shell {

using common::VexilUtil;
using data::GlobalState;
using save::StorageType;

namespace {
// The status line's own words for the bar's first quarter and for its end, in every language.
constexpr const char* kGettingReady = "Loading..";
constexpr const char* kLoaded = "End";
} // namespace

// The bar advances one row per frame, so a throttled frame rate would stretch the loading by the
// number of rows. CoProgress restores the throttle when it is done.
void LoadingManager::Start() {
    engine::Engine::Get().SetUnthrottled(true);
    StartRoutine(Init());
}

// Covers a scene that goes away before CoProgress reaches its own call; repeating the call after a
// full load changes nothing.
void LoadingManager::OnDestroy() {
    engine::Engine::Get().SetUnthrottled(false);
}

// Losing either file is enough to count as a first visit. Init must ask before it saves new
// records, since those would make the answer false.
bool LoadingManager::CheckIsFirstVisit() {
    bool user = save::LocalStorage::CheckFilePath(StorageType::Type::UserStatus, -1);
    bool settings = save::LocalStorage::CheckFilePath(StorageType::Type::Settings, -1);
    VexilUtil::DebugLog(fmt::format("isUserStatusExist? [{0}] / isSettingsExist? [{1}]", user, settings),
                        VexilUtil::BuildType::EDITOR);
    return !user || !settings;
}

void LoadingManager::LoadUserStatus() {
    // A missing or damaged file gives a new record; the damaged one is kept aside by the storage.
    GlobalState::userStatus = save::UserStatus::Load();
    // The rest of start-up dereferences the record without a check, so it must not stay null.
    if (!GlobalState::userStatus) GlobalState::userStatus = std::make_shared<save::UserStatus>();
}

void LoadingManager::LoadGameSettings() {
    GlobalState::settings = save::Settings::Load();
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
}

engine::Routine LoadingManager::Init() {
    // A restore cut short by a kill is undone before anything looks at the saves, or the
    // half-swapped files would pass for a first visit and lose the key of the old ones.
    try {
        RestoreSwap::Undo(save::LocalStorage::GetStoragePath());
    } catch (const std::exception& e) {
        // The exception stops here so that Init still goes on to load the records and start the
        // progress routine.
        VexilUtil::DebugLogError(std::string("[Restore] ") + e.what());
    }
    bool isFirstVisit = CheckIsFirstVisit();
    // The storage keeps the stored key when it and a save file survive, so one lost account file
    // does not make every slot unreadable.
    co_await save::LocalStorage::SetKeyIVContent(isFirstVisit);
    // Both records are read only after the key is settled, as they are save files like the slots.
    LoadUserStatus();
    LoadGameSettings();

    auto* opening = OpeningManager::instance.Get();
    if (GlobalState::userStatus->IsDoneOpeningWatch()) {
        if (opening) opening->openingT->SetActive(false);
    } else {
        VexilUtil::DebugLog("처음 오는 게이머!, 인트로 화면 이동");
        if (opening) opening->openingT->SetActive(true);
        if (AudioManager::instance) AudioManager::instance->isFirst = true;
        // Both records are written at once, so that the next start finds the two files
        // CheckIsFirstVisit looks for.
        save::UserStatus::ForceSaveData();
        save::Settings::SaveData();
    }
    // A panel that is already showing is left alone. Otherwise it shows when either consent is
    // missing and hides only when both are given.
    if (!policy->ActiveSelf())
        policy->SetActive(!GlobalState::userStatus->policy.isTerms ||
                          !GlobalState::userStatus->policy.isPrivacy);

    co_await engine::Until([] { return data::HasRows(GlobalState::itemItemInfoDatas); });
    loadingMaxDataCnt +=
        static_cast<int>(data::RowsOf(GlobalState::itemItemInfoDatas, "ItemItemInfo").size());
    // The total is passed by reference and grows by one for each recipe row. Counting from 0, 100
    // items and 60 rows over the five recipe tables make 160, and the version check below makes
    // 161.
    SheetDataProcess(loadingMaxDataCnt);
    atlasImgs = common::AtlasImages::ParseList(atlases);
    SetAtlasImage(atlasImgs);
    loadingMaxDataCnt += 1; // the version check
    // Every addition to the total must come before this, because CoProgress copies it into
    // loadingBarMax and later compares its own count with it.
    StartRoutine(CoProgress());
    if (localManager) localManager->SetStaticLocalizationObject(localManager->labelObjects);
    if (AudioManager::instance) AudioManager::instance->isReady = true;
}

// Starts from a fresh set each time. Entries without a type are skipped, and when two entries
// share a type the later name replaces the earlier one.
void LoadingManager::SetAtlasImage(const std::vector<common::AtlasImages::Entry>& atlasImgs) {
    GlobalState::atlasImgs = std::make_shared<common::AtlasImages>();
    for (const auto& entry : atlasImgs) {
        if (entry.type == common::AtlasImages::AtalsType::None) {
            VexilUtil::DebugLog("아틀라스 이미지 타입이 지정되지 않음 : " + entry.spriteAtlas,
                                VexilUtil::BuildType::EDITOR);
            continue;
        }
        GlobalState::atlasImgs->Of(entry.type).name = entry.spriteAtlas;
    }
}

// The item dictionary has to be filled first, since each recipe row looks up its item's ID there.
// A recipe table that is not loaded, or a recipe whose key matches no item, ends the set-up with
// an exception.
void LoadingManager::SheetDataProcess(int& stepCount) {
    GlobalState::sortedItemList = std::make_shared<save::SortedItemList>();
    for (auto& row : data::RowsOf(GlobalState::itemItemInfoDatas, "ItemItemInfo"))
        GlobalState::itemInfoDic.try_emplace(row.Key, row);
    auto index = [&](auto& table, auto& byKey, auto& byLevel, std::vector<int>& order, const char* name) {
        if (!table) throw engine::Error(std::string(name) + " is not loaded");
        for (auto& row : *table) {
            // With a repeated key the first row stays in byKey, yet every row goes into byLevel,
            // adds its ID to the order list and counts a step. That matches CoProgress, which
            // walks byLevel and not byKey.
            byKey.try_emplace(row.Key, row);
            byLevel[row.Level].push_back(row);
            ++stepCount;
            auto item = GlobalState::itemInfoDic.find(row.Key);
            if (item == GlobalState::itemInfoDic.end())
                throw engine::Error(fmt::format("{}: recipe \"{}\" names no item", name, row.Key));
            order.push_back(item->second.ID);
        }
    };
    auto& sorted = *GlobalState::sortedItemList;
    index(GlobalState::itemMinFdDatas, GlobalState::minFdDic, GlobalState::minFdDicByLv, sorted.minItemFdList,
          "ItemMinFd");
    index(GlobalState::itemMinToDatas, GlobalState::minToDic, GlobalState::minToDicByLv, sorted.minItemToList,
          "ItemMinTo");
    index(GlobalState::itemComFdDatas, GlobalState::comFdDic, GlobalState::comFdDicByLv, sorted.comItemFdList,
          "ItemComFd");
    index(GlobalState::itemComToDatas, GlobalState::comToDic, GlobalState::comToDicByLv, sorted.comItemToList,
          "ItemComTo");
    index(GlobalState::itemComSkDatas, GlobalState::comSkDic, GlobalState::comSkDicByLv, sorted.comItemSkList,
          "ItemComSk");
    SheetDataDailyMission();
}

// Joins the type and its parameters into one lookup text: type 3 with "a" and "b" gives "3/a_b".
// No parameters and a single empty one both give "3/-1", so the two forms of "none" share a key.
std::string LoadingManager::DailyMissionKey(int type, const std::vector<std::string>& params) {
    std::string text;
    if (params.empty() || (params.size() == 1 && params[0].empty())) {
        text = "-1";
    } else {
        for (size_t i = 0; i < params.size(); ++i)
            text += (i ? "_" : "") + params[i];
    }
    return std::to_string(type) + "/" + text;
}

void LoadingManager::SheetDataDailyMission() {
    const auto& defaults = data::RowAt(GlobalState::rewardsDefaultValueData, 0, "RewardsDefaultValue");
    int n = static_cast<int>(defaults.Value);
    if (!GlobalState::indexedRewardsDaily) GlobalState::indexedRewardsDaily.emplace();
    const auto& rows = data::RowsOf(GlobalState::rewardsDailyData, "RewardsDaily");
    // Takes the first n rows, or fewer when the table is shorter. Zero takes none, while a
    // negative n never equals i, so the whole table is taken. Rows with the same type and
    // parameters gather under one key in table order.
    for (int i = 0; i != n && i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        (*GlobalState::indexedRewardsDaily)[DailyMissionKey(static_cast<int>(row.RewardDailyType),
                                                            row.Params)]
            .push_back(row);
    }
}

engine::Routine LoadingManager::CoProgress() {
    // Each of the five recipe tables needs at least one row, as an empty level map would keep this
    // wait from ending.
    co_await engine::Until([] {
        return data::HasRows(GlobalState::itemItemInfoDatas) && !GlobalState::minFdDicByLv.empty() &&
               !GlobalState::minToDicByLv.empty() && !GlobalState::comFdDicByLv.empty() &&
               !GlobalState::comToDicByLv.empty() && !GlobalState::comSkDicByLv.empty();
    });
    loadingBarMax = loadingMaxDataCnt;
    int i = 0;
    using data::TypeEnumData;
    for (const auto& row : data::RowsOf(GlobalState::itemItemInfoDatas, "ItemItemInfo")) {
        // The waits below capture their own copy of the key, so their conditions do not depend on
        // the table row. An item whose recipe is missing from the dictionary for its type holds
        // the loading at that item.
        const std::string key = row.Key;
        switch (row.Type) {
        case TypeEnumData::UnitFood:
            co_await engine::Until([key] { return GlobalState::minFdDic.count(key) > 0; });
            break;
        case TypeEnumData::CommanderFood:
            co_await engine::Until([key] { return GlobalState::comFdDic.count(key) > 0; });
            break;
        case TypeEnumData::UnitTool:
            co_await engine::Until([key] { return GlobalState::minToDic.count(key) > 0; });
            break;
        case TypeEnumData::CommanderTool:
            co_await engine::Until([key] { return GlobalState::comToDic.count(key) > 0; });
            break;
        case TypeEnumData::CommanderSkill:
            co_await engine::Until([key] { return GlobalState::comSkDic.count(key) > 0; });
            break;
        // A common item is usable by both sides, so it needs a recipe in the unit table and in the
        // commander table.
        case TypeEnumData::CommonFood:
            co_await engine::Until(
                [key] { return GlobalState::minFdDic.count(key) && GlobalState::comFdDic.count(key); });
            break;
        case TypeEnumData::CommonTool:
            co_await engine::Until(
                [key] { return GlobalState::minToDic.count(key) && GlobalState::comToDic.count(key); });
            break;
        case TypeEnumData::CommanderGift:
            // Gifts have no recipe to wait for. These two are found by their exact key in the item
            // table, so renaming them there leaves their IDs unset here.
            if (key == "달콤푸딩")
                GlobalState::puddingItemId = row.ID;
            else if (key == "참치맛고양이밥")
                GlobalState::catFoodItemId = row.ID;
            break;
        // An unlisted type is only logged; it still takes its step below, or the final count would
        // fall short of the total.
        default:
            VexilUtil::DebugLog(fmt::format("빠진 타입:[{0}] 아이템ID:[{1}], 아이템명:[{2}]",
                                            data::EnumName(row.Type), row.ID, key),
                                VexilUtil::BuildType::EDITOR);
            break;
        }
        SetLoadingStatus(++i);
        co_await engine::NextFrame();
    }
    // This lambda is itself a routine and reaches i and this through its captures, so it must stay
    // alive while it runs. Awaiting each call in place, with the lambda a local of CoProgress,
    // keeps it so.
    auto pace = [&](auto& byLevel) -> engine::Routine {
        for (auto& [level, rows] : byLevel)
            for (size_t r = 0; r < rows.size(); ++r) {
                SetLoadingStatus(++i);
                co_await engine::NextFrame();
            }
    };
    co_await pace(GlobalState::minFdDicByLv);
    co_await pace(GlobalState::minToDicByLv);
    co_await pace(GlobalState::comFdDicByLv);
    co_await pace(GlobalState::comToDicByLv);
    co_await pace(GlobalState::comSkDicByLv);
    // The fetch callback sets this flag for every origin, before it looks at the network or the
    // version.
    co_await engine::Until(
        [] { return AppUpdateManager::instance && AppUpdateManager::instance->isFetchCompleted; });
    // A demanded update withholds the last step: with a total of 161 the count stays at 160, the
    // test below fails and the play button is not shown.
    if (!AppUpdateManager::instance->needUpdate) SetLoadingStatus(++i);
    VexilUtil::DebugLog(
        fmt::format("[LoadingManager] i/loadingMaxDataCnt --> {0}/{1}", i, loadingMaxDataCnt));
    GlobalState::isFinishedLoading = true;
    engine::Engine::Get().SetUnthrottled(false);
    if (i == loadingMaxDataCnt) {
        loadingText->SetText(kLoaded);
        btnPlay->SetActive(true);
        // Launch time is measured up to this line.
        engine::LogInfo("start button shown");
    }
}

// The bounds are compared as floats, so quarters and thirds are not cut to whole numbers. With a
// max of 120, values below 30 give the first text, 30 to 39 text 657, 40 to 59 text 658 and 60 to
// 119 text 659. At 120 the line is empty until CoProgress writes the closing word.
std::string LoadingManager::StatusText(int value, int max) {
    float v = static_cast<float>(value), m = static_cast<float>(max);
    if (v < m * 0.25f) return kGettingReady;
    if (v < m / 3) return TextKey::Description(657);
    if (v < m * 0.5f) return TextKey::Description(658);
    if (v < m) return TextKey::Description(659);
    return "";
}

void LoadingManager::SetLoadingStatus(int loadingValueNow) {
    // A max of zero gives an empty bar instead of a division by zero, and the clamp keeps the
    // marker between its two ends.
    float fraction =
        loadingBarMax > 0
            ? std::clamp(static_cast<float>(loadingValueNow) / static_cast<float>(loadingBarMax), 0.0f, 1.0f)
            : 0;
    loadingBar->fillAmount = fraction;
    std::string text = StatusText(loadingValueNow, loadingBarMax);
    // The text changes only a few times over the whole load, so it is set only when it differs.
    if (loadingText->text != text) loadingText->SetText(text);
    // The markers and the figure are laid out in their panel, so they move by their anchored place.
    auto from = startPos->transform.anchoredPosition, to = endPos->transform.anchoredPosition;
    // Moves in a straight line between the markers: from x -200 to 200, a fraction of 0.25 puts it
    // at -100.
    ally->transform.SetAnchoredPosition(
        {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction});
}

void LoadingManager::OnMoveScene() {
    // The first accepted press blocks later ones, so the save slot scene is pushed once. The flag
    // is set only after the scene manager is found, so a press made too early can be repeated.
    if (isMoving_ || !MgmtScene::instance) return;
    isMoving_ = true;
    MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::SaveSlot), true);
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

} // namespace shell
