/*
 * Queues save notices and shows them one at a time. Post is static and fills a static queue, so it
 * works before a board exists; Update takes the front notice once the last toast has had its time
 * and a modal group is there. The shown list records when a notice was last displayed, which Post
 * uses to drop repeats.
 */
#include "shell/notices/SaveNoticeBoard.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "shell/ScreenToast.h"
#include "shell/TextKey.h"

#include <algorithm>

namespace shell {

using Notice = save::LocalStorage::Notice;

namespace {
// Timed-message rows of the save notices.
constexpr int kKeyNotStored = 74;
constexpr int kSaveFailed = 75;
constexpr int kFolderReadOnly = 76;
constexpr int kDiskFull = 77;
constexpr int kSetAside = 78;
constexpr float kToastTime = 2.0f; // the toast's clip and a breath, before the next notice
} // namespace

int SaveNoticeBoard::MessageOf(Notice notice) {
    switch (notice) {
    case Notice::KeyNotStored:
        return kKeyNotStored;
    case Notice::FolderReadOnly:
        return kFolderReadOnly;
    case Notice::DiskFull:
        return kDiskFull;
    case Notice::SetAside:
        return kSetAside;
    case Notice::SaveFailed:
        // Leaves the switch for the shared return, which also gives a number outside the enum the
        // general failure row.
        break;
    }
    return kSaveFailed;
}

void SaveNoticeBoard::Post(Notice notice) {
    if (std::find(pending.begin(), pending.end(), notice) != pending.end()) return;
    float now = engine::Time::RealtimeSinceStartup();
    // Before a board has awoken there is no field to read, so its default value stands in.
    float after = instance ? instance->repeatAfter : 20;
    for (auto& s : shown)
        if (s.notice == notice && now - s.at < after) return;
    pending.push_back(notice);
}

void SaveNoticeBoard::ShowNotice(int notice) {
    auto n = static_cast<Notice>(notice);
    // Forgetting the last showing defeats the freshness test, but a notice already waiting is
    // still not queued twice.
    std::erase_if(shown, [&](const Shown& s) { return s.notice == n; });
    Post(n);
}

void SaveNoticeBoard::Awake() {
    if (instance && instance.Get() != this) {
        engine::World::Get().Destroy(object());
        return;
    }
    instance = this;
    engine::World::Get().KeepAcrossLoads(object());
}

void SaveNoticeBoard::Update() {
    if (pending.empty()) return;
    float now = engine::Time::RealtimeSinceStartup();
    if (now < busyUntil_) return;
    // The toast lives in the screen's dialog group; a screen still being built has none yet.
    if (!ModalManager::instance || !ModalManager::instance->modalGrpTransform) return;
    Notice notice = pending.front();
    pending.pop_front();
    // Replacing the old entry keeps at most one per notice, so the list can't grow with every
    // showing.
    std::erase_if(shown, [&](const Shown& s) { return s.notice == notice; });
    shown.push_back({notice, now});
    engine::LogWarning("save notice shown: {}", TextKey::Timed(MessageOf(notice)));
    ShowToast(MessageOf(notice));
    busyUntil_ = now + kToastTime;
}

} // namespace shell
