/*
 * Runs adverts as a small state machine: Create files one under a handle, Load marks it ready,
 * Show starts a countdown, and Tick or CloseShowing ends it. At most one advert is on screen, held
 * in `showing`, where -1 means none. Callbacks are handed to the main-thread queue instead of
 * being called directly here.
 */
#include "platform/AdService.h"

#include "platform/MainThreadQueue.h"

namespace platform {

AdService& AdService::Get() {
    static AdService service;
    return service;
}

void AdService::Post(std::function<void()> task) {
    MainThreadQueue::Get().Post(std::move(task));
}

void AdService::Initialize(std::function<void()> done) {
    if (done) Post(std::move(done));
}

int AdService::Create(const std::string& placementId, Events events) {
    int id = nextId++;
    ads[id] = Ad{placementId, std::move(events), false};
    return id;
}

void AdService::Load(int ad) {
    auto it = ads.find(ad);
    if (it == ads.end()) return;
    // A copy, so the queued callback outlives a Reset that clears the map.
    Events events = it->second.events;
    if (!online || failLoadCode >= 0) {
        // Being offline wins: with failLoadCode 7 the code is 2 offline and 7 online.
        int code = online ? failLoadCode : 2;
        if (events.failedToLoad)
            Post([events, code] { events.failedToLoad(code, "the house advert did not load"); });
        return;
    }
    // The poster is part of the game, so it is ready as soon as it is asked for.
    it->second.loaded = true;
    if (events.loaded) Post(events.loaded);
}

bool AdService::IsLoaded(int ad) const {
    auto it = ads.find(ad);
    return it != ads.end() && it->second.loaded;
}

void AdService::Show(int ad) {
    auto it = ads.find(ad);
    // An unknown handle or an advert already on screen gets no callback, not even failedToShow.
    if (it == ads.end() || showing >= 0) return;
    Events events = it->second.events;
    if (failShowCode >= 0 || !it->second.loaded) {
        int code = failShowCode >= 0 ? failShowCode : 3;
        if (events.failedToShow)
            Post([events, code] { events.failedToShow(code, "the house advert did not show"); });
        return;
    }
    // One load allows one show, so Load is needed again afterwards.
    it->second.loaded = false;
    showing = ad;
    left = duration;
    if (events.opening) Post(events.opening);
}

void AdService::Tick(float realSeconds) {
    if (showing < 0) return;
    left -= realSeconds;
    if (left > 0) return;
    Events events = ads[showing].events;
    showing = -1;
    left = 0;
    // Watched to the end: the reward is told before the close.
    if (events.rewardEarned) Post([events] { events.rewardEarned(1, "AdCoin"); });
    if (events.closed) Post(events.closed);
}

void AdService::CloseShowing() {
    if (showing < 0) return;
    Events events = ads[showing].events;
    showing = -1;
    left = 0;
    if (events.closed) Post(events.closed);
}

void AdService::Reset() {
    ads.clear();
    showing = -1;
    left = 0;
    online = true;
    // `nextId` runs on, so handles from before a Reset never match a new advert.
    failLoadCode = failShowCode = -1;
}

} // namespace platform
