#pragma once

#include "config/RemoteSettings.h"
#include "engine/events/Event.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class Log;
}

namespace Config {

struct AppAttributes {
    std::string CurrentConfigID;
    int DaysPassedFromLastLogin = 0;
    bool IsFirstSession = false;
    float TotalSpentHoursInGame = 0.0f;
    int TotalInterstitialShown = 0;
    int TotalRewardedShown = 0;

    // Field names as keys, in field order.
    nlohmann::ordered_json ToJson() const;
};

struct UserAttributes {
    nlohmann::ordered_json ToJson() const { return nlohmann::ordered_json::object(); }
};

// Carries the attributes sent with each fetch and turns the configuration in
// use (read through RCManager's getters) into game and ad settings.
//
// The game and the services connect through the static events below, raised
// in this order by every apply:
//   GameSettingsApplied   - full applies only; copy into GameConfig.
//   AdParametersApplied   - ad facade SetInterstitialParameters,
//                           SetRewardedVideoParameters, SetMopubStatus.
//   ConfigTagReported     - after a fetch only; analytics and attribution.
//   AdEngineRestartRequested - ad facade Restart().
// The records passed are transient: copy what you keep.
class RCClientSetup {
public:
    RCClientSetup() = default;
    RCClientSetup(UserAttributes user, AppAttributes app) : userAttributes(user), appAttributes(std::move(app)) {}

    UserAttributes userAttributes;
    AppAttributes appAttributes;

    // The log for the fixed messages and the version reported as "AV".
    void Bind(Engine::Log& log, std::string appVersion);

    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply);
    void ApplySettingsOnApplicationStart();

    static inline Engine::Event<const RemoteGameSettings&> GameSettingsApplied;
    static inline Engine::Event<const RemoteAdSettings&> AdParametersApplied;
    static inline Engine::Event<const ConfigTagReport&> ConfigTagReported;
    static inline Engine::Event<> AdEngineRestartRequested;
    // Tests and shutdown.
    static void ClearEvents();

private:
    Engine::Log* _log = nullptr;
    std::string _appVersion;
};

} // namespace Config
