/*
 * Reads the bundle's JSON into optional texts, so that an absent file stays distinct from an empty
 * one. Parsing stops at the first wrong member and returns no partial result; `why` may be null
 * and is written only on failure.
 */
#include "shell/cloud/GameDataFile.h"

#include <nlohmann/json.hpp>

namespace shell {

namespace {

// Slot names are tested and converted as a single digit, so this cannot go above 10 without
// changing IsSlotName and Parse.
constexpr int kSlotCount = 5;

// A member that must be text when present.
bool ReadText(const nlohmann::json& object, const char* name, std::optional<std::string>& into) {
    // Absent and null both succeed and leave `into` as it was; only a value of another type fails.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

} // namespace

bool GameDataFile::IsSlotName(const std::string& name) {
    return name.size() == 1 && name[0] >= '0' && name[0] < '0' + kSlotCount;
}

std::optional<GameDataFile> GameDataFile::Parse(const std::string& json, std::string* why) {
    auto fail = [&](std::string what) -> std::optional<GameDataFile> {
        if (why) *why = std::move(what);
        return std::nullopt;
    };
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return fail("the bundle is not a JSON object");
    GameDataFile file;
    if (!ReadText(root, "SavedSlotInfoList", file.SavedSlotInfoList) ||
        !ReadText(root, "Settings", file.Settings) || !ReadText(root, "UserStatus", file.UserStatus))
        return fail("an account file of the bundle is not text");
    auto slots = root.find("slots");
    // A bundle without slots is valid and yields the account files alone.
    if (slots == root.end() || slots->is_null()) return file;
    if (!slots->is_object()) return fail("the bundle's slots are not an object");
    for (auto& [name, value] : slots->items()) {
        if (!IsSlotName(name)) return fail("the bundle names a slot \"" + name + "\"");
        if (!value.is_object()) return fail("slot " + name + " of the bundle is not an object");
        Slot slot;
        if (!ReadText(value, "AllyMinion", slot.AllyMinion) ||
            !ReadText(value, "Commander", slot.Commander) || !ReadText(value, "Inventory", slot.Inventory) ||
            !ReadText(value, "Stage", slot.Stage))
            return fail("a file of slot " + name + " is not text");
        // IsSlotName let through a single digit, so the subtraction gives its number: "3" becomes
        // 3.
        file.slots[name[0] - '0'] = std::move(slot);
    }
    return file;
}

} // namespace shell
