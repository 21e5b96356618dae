#pragma once

#include "engine/events/Event.h"
#include <nlohmann/json.hpp>

namespace Sdk::RemoteConfig {

class AppConfiguration;

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };

struct ConfigResponse {
    ConfigOrigin RequestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus Status = ConfigRequestStatus::None;
    // Answered inside the fetch call, from a source on this device: nothing
    // was in flight, so there is nothing to wait for either.
    bool AnsweredInPlace = false;
};

// The six things the game asks of a remote-config service. Notifications are
// raised on the main thread.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Lives as long as the service.
    virtual AppConfiguration& AppConfig() = 0;
    // Both records are JSON objects whose members are their fields, in order.
    virtual void FetchConfigs(const nlohmann::ordered_json& userAttributes,
                              const nlohmann::ordered_json& appAttributes) = 0;

    // Raised after fetched settings are stored in AppConfig().
    Engine::Event<bool> SettingsUpdated;
    Engine::Event<const ConfigResponse&> FetchCompleted;
};

} // namespace Sdk::RemoteConfig
