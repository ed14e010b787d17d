#pragma once
/// AdService: the rewarded-advert platform. No advert network is reachable, so every placement
/// plays the house advert: a few seconds of the army's poster with a countdown; watched to the
/// end it reports the reward, then the close; closed early it reports only the close. Every
/// answer arrives through the main-thread queue, and the countdown runs on real time, so it plays
/// while the game clock is stopped. Tests can make loads or shows fail with an error code.

#include <functional>
#include <map>
#include <string>

namespace platform {

class AdService {
public:
    /// An advert's answers; any of them may be empty.
    struct Events {
        std::function<void()> loaded;
        std::function<void(int code, const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(int code, const std::string& message)> failedToShow;
        std::function<void()> closed;
        std::function<void(double amount, const std::string& type)> rewardEarned;
    };

    static AdService& Get();

    void Initialize(std::function<void()> done);
    bool IsOnline() const { return online; }
    /// A rewarded advert for a placement; the handle names it in the calls below.
    int Create(const std::string& placementId, Events events);
    void Load(int ad);
    bool IsLoaded(int ad) const;
    void Show(int ad);
    std::string AdvertisingId() const { return "house-advert"; }

    // The advert on screen, for the poster that shows it.
    bool IsShowing() const { return showing >= 0; }
    float SecondsLeft() const { return left; }
    float Duration() const { return duration; }
    /// The close button: before the end it pays nothing.
    void CloseShowing();
    /// Advances the countdown by real seconds; the frame loop calls it.
    void Tick(float realSeconds);

    // Set by tests and by the program's options.
    bool online = true;
    float duration = 5.0f;
    int failLoadCode = -1; // >= 0: every load fails with this code
    int failShowCode = -1; // >= 0: every show fails with this code

    /// Forgets every advert (between tests).
    void Reset();

private:
    struct Ad {
        std::string placement;
        Events events;
        bool loaded = false;
    };
    void Post(std::function<void()> task);
    std::map<int, Ad> ads;
    int nextId = 1;
    int showing = -1;
    float left = 0;
};

} // namespace platform
