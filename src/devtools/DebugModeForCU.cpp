/*
 * Fills the global tables, player records and item atlas that a commander or item screen reads, so
 * that the screen can run on its own. Awake copies the scene's settings into forDebug and then
 * loads everything through TempSetGlobalState, which reads only that copy. Start follows,
 * refreshing the currency bar and publishing the atlas name. The three Temp methods are also
 * declared as operations, so each can be run again by hand against the same global state.
 */
#include "devtools/DebugModeForCU.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "data/TableReader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/scene/Value.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/UserStatus.h"

#include <algorithm>
#include <cmath>

namespace devtools {

using data::GlobalState;

namespace {

// Replaces the whole table rather than adding to it, so loading twice leaves no duplicate rows. A
// missing file fails with its path, and the table keeps its former content.
template <class Row> void ReadInto(data::Table<Row>& list, const std::string& file) {
    auto text = engine::Assets::ReadText(file);
    if (!text) engine::Fail("{}: the table file is missing", file);
    list = data::TableReader::Read<Row>(*text, file);
}

// Hue and value from the colour, saturation set: the tint check of the item icons.
engine::Color WithSaturation(engine::Color c, float saturation) {
    // The largest channel is the colour's value and the spread d between largest and smallest
    // decides whether it has a hue at all.
    float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    float hue = 0, d = high - low;
    // A grey has no spread, so the divisions by d are skipped and hue stays 0, which is red: grey
    // 0.5 at saturation 0.3 comes out as (0.5, 0.35, 0.35).
    if (d > 0) {
        if (high == c.r)
            hue = std::fmod((c.g - c.b) / d, 6.0f);
        else if (high == c.g)
            hue = (c.b - c.r) / d + 2;
        else
            hue = (c.r - c.g) / d + 4;
        // The hue so far counts sixths of the circle. It is negative when red leads and blue
        // exceeds green: (1, 0, 0.5) gives -0.5, then -30, then 330 degrees.
        hue *= 60;
        if (hue < 0) hue += 360;
    }
    // Chroma is the new spread, x the middle channel and m the floor added to all three. For (1,
    // 0.5, 0) at saturation 0.3 the hue is 30, chroma 0.3, x 0.15 and m 0.7, giving (1, 0.85,
    // 0.7).
    float chroma = high * saturation, x = chroma * (1 - std::fabs(std::fmod(hue / 60, 2.0f) - 1)),
          m = high - chroma;
    float r = 0, g = 0, b = 0;
    // The remainder keeps the sector within 0 to 5 even if rounding brings the hue to exactly 360.
    int sector = static_cast<int>(hue / 60) % 6;
    switch (sector) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    // Adding m brings the largest channel back to its old value, so brightness is kept; alpha
    // passes through unchanged.
    return {r + m, g + m, b + m, c.a};
}

} // namespace

// Only the outer members are declared; the table paths inside forDebug keep their built-in
// defaults.
void DebugModeForCU::Describe(engine::Type<DebugModeForCU>& type) {
    using D = DebugModeForCU;
    type.Field("slotIndex", &D::slotIndex);
    type.Field("tempImg", &D::tempImg);
    type.Field("walletTemplate", &D::walletTemplate);
    type.Field("atlases", &D::atlases);
    type.Operation("TempSetGlobalState", &D::TempSetGlobalState);
    type.Operation("TempSetAtlasImage", &D::TempSetAtlasImage);
    type.Operation("TempAdjustImgHSV", &D::TempAdjustImgHSV);
}

void DebugModeForCU::Awake() {
    // These copies must precede TempSetGlobalState, which takes the slot number from forDebug. A
    // later edit of the outer fields does not reach the copies.
    forDebug.slotIndex = slotIndex;
    forDebug.tempImg = tempImg;
    forDebug.walletTemplate = walletTemplate;
    // The scene lists its atlases as text; each entry is a kind's number and an atlas name.
    atalsImgs.clear();
    for (auto& entry : common::AtlasImages::ParseList(atlases))
        atalsImgs.push_back({entry.type, entry.spriteAtlas});
    TempSetGlobalState();
}

void DebugModeForCU::Start() {
    if (engine::Object* wallet = forDebug.walletTemplate.Get()) {
        // Off and on again, so that the currency bar reads the records loaded above.
        wallet->SetActive(false);
        wallet->SetActive(true);
    }
    TempSetAtlasImage();
}

void DebugModeForCU::TempSetGlobalState() {
    const Temporary& t = forDebug;
    ReadInto(GlobalState::unitCommanderDatas, t.UnitCommander);
    ReadInto(GlobalState::unitCommanderSkillDatas, t.UnitCommanderSkill);
    ReadInto(GlobalState::unitCommanderStat_Skill_AttackDatas, t.UnitCommanderStat_Skill_Attack);
    ReadInto(GlobalState::unitCommanderStat_Skill_TrainDatas, t.UnitCommanderStat_Skill_Train);
    ReadInto(GlobalState::unitCommanderTacticsDatas, t.UnitCommanderTactics);
    ReadInto(GlobalState::unitCommanderStat_TacticsDatas, t.UnitCommanderStat_Tactics);
    ReadInto(GlobalState::storeCurrencyDatas, t.StoreCurrency);
    ReadInto(GlobalState::localizationTypeDatas, t.LocalizationType);
    ReadInto(GlobalState::localizationDescriptionDatas, t.LocalizationDescription);
    ReadInto(GlobalState::localizationTimedMessageDatas, t.LocalizationTimedMessage);
    ReadInto(GlobalState::localizationGuideMessageDatas, t.LocalizationGuideMessage);
    ReadInto(GlobalState::localizationGUITextDatas, t.LocalizationGUIText);
    ReadInto(GlobalState::localizationItemDatas, t.LocalizationItem);
    ReadInto(GlobalState::itemItemInfoDatas, t.ItemItemInfo);
    ReadInto(GlobalState::itemPubDatas, t.ItemPub);
    ReadInto(GlobalState::itemComFdDatas, t.ItemComFd);
    ReadInto(GlobalState::itemComSkDatas, t.ItemComSk);
    ReadInto(GlobalState::itemComToDatas, t.ItemComTo);
    ReadInto(GlobalState::itemMinFdDatas, t.ItemMinFd);
    ReadInto(GlobalState::itemMinToDatas, t.ItemMinTo);
    ReadInto(GlobalState::itemDefaultValue, t.ItemCommon);

    // The records need the save key; a screen started on its own has not been through loading.
    if (!save::LocalStorage::keyContent) save::LocalStorage::PrepareKeyAndIV(false);
    GlobalState::userStatus = save::UserStatus::Load();
    if (!GlobalState::userStatus) GlobalState::userStatus = std::make_shared<save::UserStatus>();
    // A list already in memory survives when none can be loaded; an empty one is made only if
    // there was none, so the pointer is set either way.
    if (!GlobalState::savedSlotInfoList)
        GlobalState::savedSlotInfoList = std::make_shared<save::SavedSlotInfoList>();
    if (auto list = save::SavedSlotInfoList::Load()) GlobalState::savedSlotInfoList = list;
    GlobalState::currentSaveSlotId = t.slotIndex;
    GlobalState::settings = save::Settings::Load();
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
    // A slot already in play is left alone, so running this operation again reloads tables, user
    // record and settings but keeps the slot's inventory and commander as they are in memory.
    if (!GlobalState::savedSlot) {
        auto slot = std::make_shared<save::SavedSlot>();
        GlobalState::savedSlot = slot;
        auto inventory = slot->Inventory();
        // When the slot has no stored inventory, the new slot keeps the one it was created with.
        if (auto loaded = save::Inventory::Load(t.slotIndex)) {
            inventory->items.SetData(loaded->items);
            inventory->wallet = loaded->wallet;
        }
        slot->Commander()->SetData(save::Commander::Load(t.slotIndex));
    }
}

// Builds a new atlas set each time, so names from an earlier run are dropped. If several entries
// are of the Item kind the last one wins; kinds other than None and Item are passed over silently.
void DebugModeForCU::TempSetAtlasImage() {
    GlobalState::atlasImgs = std::make_shared<common::AtlasImages>();
    for (const AtalsImgs& entry : atalsImgs) {
        if (entry.type == common::AtlasImages::AtalsType::None)
            common::VexilUtil::DebugLogWarning("아틀라스 이미지 타입이 지정되지 않음 : " + entry.spriteAtlas);
        else if (entry.type == common::AtlasImages::AtalsType::Item)
            GlobalState::atlasImgs->item.name = entry.spriteAtlas;
    }
}

void DebugModeForCU::TempAdjustImgHSV() {
    // Hue and value are kept, so repeating the operation leaves the colour the same apart from
    // rounding, and black stays black.
    if (auto* image = forDebug.tempImg.Get()) image->color = WithSaturation(image->color, 0.3f);
}

} // namespace devtools
