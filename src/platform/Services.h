#pragma once
/// Services: the outside services of one run, set up from the data folder's services.json. Their
/// answers arrive in the frame's input phase, on the main thread.

#include "platform/Analytics.h"
#include "platform/CloudStore.h"
#include "platform/Links.h"
#include "platform/Reachability.h"
#include "platform/RemoteConfig.h"
#include "platform/ServiceSettings.h"
#include "platform/TimeSource.h"

#include <filesystem>
#include <memory>

namespace platform {

class Services {
public:
    static Services& Get();

    /// Reads the settings in `dataFolder` and joins the frame loop; called once per run.
    void Start(const std::filesystem::path& dataFolder);

    Reachability& Network() { return network_; }
    TimeSource& Time() { return *time_; }
    RemoteConfig& Config() { return *config_; }
    Analytics& Events() { return *analytics_; }
    Links& Opener() { return links_; }
    /// The cloud account and backups; before Start, the default folder in the data folder.
    CloudStore& Cloud();
    const ServiceSettings& Settings() const { return settings_; }

private:
    Reachability network_;
    ServiceSettings settings_;
    std::unique_ptr<TimeSource> time_ = std::make_unique<TimeSource>();
    std::unique_ptr<RemoteConfig> config_ = std::make_unique<RemoteConfig>();
    std::unique_ptr<Analytics> analytics_ = std::make_unique<Analytics>();
    Links links_;
    std::unique_ptr<CloudStore> cloud_;
    bool joined_ = false;
};

} // namespace platform
