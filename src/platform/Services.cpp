/*
 * Builds the services from one data folder and drives them from the engine's loop. Start replaces
 * the time, configuration, analytics and cloud objects; the input system then ticks the advert,
 * pumps the queued main-thread work and ticks the cloud store, and the quit system shuts down the
 * HTTP client and then the cloud store.
 */
#include "platform/Services.h"

#include "engine/Engine.h"
#include "platform/HttpClient.h"
#include "engine/core/Time.h"
#include "platform/AdService.h"
#include "platform/Files.h"
#include "platform/MainThreadQueue.h"
#include "platform/ServiceSettings.h"

namespace platform {

Services& Services::Get() {
    static Services services;
    return services;
}

CloudStore& Services::Cloud() {
    if (!cloud_) cloud_ = CloudStore::FromSettings(settings_, Files::DataRoot());
    return *cloud_;
}

void Services::Start(const std::filesystem::path& dataFolder) {
    settings_ = ServiceSettings::Load(dataFolder);
    auto& settings = settings_;
    time_ = std::make_unique<TimeSource>(settings.timeUrl);
    config_ = std::make_unique<RemoteConfig>(settings.configUrl);
    analytics_ = std::make_unique<Analytics>(dataFolder / "analytics.log");
    // Cloud() may have built a store before Start; it is shut down before its replacement is made.
    if (cloud_) cloud_->Shutdown();
    cloud_ = CloudStore::FromSettings(settings, dataFolder);
    // A second Start renews the services but must not add the systems again, or each frame would
    // tick them twice.
    if (joined_) return;
    joined_ = true;
    auto& engine = engine::Engine::Get();
    engine.AddSystem(engine::Phase::Input, [] {
        // The house advert counts real time: it plays on while the game clock is stopped.
        AdService::Get().Tick(engine::Time::UnscaledDeltaTime());
        MainThreadQueue::Get().Pump();
        Get().Cloud().Tick();
    });
    engine.AddSystem(engine::Phase::Quit, [] {
        HttpClient::Get().Shutdown();
        Get().Cloud().Shutdown();
    });
}

} // namespace platform
