#pragma once

#include "config/RCClientSetup.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "sdk/remoteconfig/IRemoteConfigService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Sdk::RemoteConfig {
class AppConfiguration;
}

namespace Config {

// Fetches the remote settings, decides which configuration this session
// reads (built-in defaults, the one cached by an earlier session, or the one
// just fetched, if it came within the delay window) and tells the game when
// it may start through FetchingCompleted. Lives on the service root's object;
// the service root calls Initialize once and InGameFetch on every session
// count change.
class RCManager : public Engine::Component {
public:
    struct Settings {
        int TryFetchingAgainOnFailCount = 5;
        float AcceptableDelayTimeForFetchingConfig = 2.0f;
        bool SetDefaultOrCachedOnStartAlways = true;
    };

    // Owns the service for the life of the component.
    RCManager(std::unique_ptr<Sdk::RemoteConfig::IRemoteConfigService> service, Settings settings);
    explicit RCManager(std::unique_ptr<Sdk::RemoteConfig::IRemoteConfigService> service)
        : RCManager(std::move(service), Settings{}) {}
    ~RCManager() override;

    void Initialize(RCClientSetup clientSetup);
    void InGameFetch();

    // Runs the action now if the condition holds, else on the first frame it does.
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    void OnFetchCompleted(const Sdk::RemoteConfig::ConfigResponse& response);
    void OnConfigUpdated(bool updated);
    void OverrideAttributes(RCClientSetup& clientSetup);
    void SaveLastLogin();
    void SaveConfigID();

    // Each returns the default when no configuration is in use or the key is
    // missing (or holds a value of the wrong kind).
    static std::string GetStringSetting(std::string_view key, std::string_view defaultValue);
    // Only a string value: nothing without a configuration or the key, and
    // nothing with a warning ending in `consequence` for another kind.
    static std::optional<std::string> GetStringOnlySetting(std::string_view key, std::string_view consequence);
    static int GetIntSetting(std::string_view key, int defaultValue);
    static float GetFloatSetting(std::string_view key, float defaultValue);
    static bool GetBoolSetting(std::string_view key, bool defaultValue);
    static std::int64_t GetLongSetting(std::string_view key, std::int64_t defaultValue);

    // Raised when the game may start or a fetch outcome is known; true only
    // when a freshly fetched configuration became the current one. Raised
    // several times per run: a one-time subscriber unsubscribes itself.
    static inline Engine::Event<bool> FetchingCompleted;
    static bool IsFetchingCompleted() { return _isFetchingCompleted; }
    static void SetIsFetchingCompleted(bool value) { _isFetchingCompleted = value; }
    // Not owned; valid while the manager that set it lives.
    static const Sdk::RemoteConfig::AppConfiguration* CurrentConfig() { return _currentConfig; }
    static void SetCurrentConfig(const Sdk::RemoteConfig::AppConfiguration* config) { _currentConfig = config; }
    static const std::string& InCacheConfigId() { return _inCacheConfigId; }
    static void SetInCacheConfigId(std::string id) { _inCacheConfigId = std::move(id); }
    static const std::string& UsingConfigId() { return _usingConfigId; }
    static void SetUsingConfigId(std::string id) { _usingConfigId = std::move(id); }
    // Tests: forget the static state and every subscriber.
    static void ResetStatics();

    static constexpr std::string_view ConfigIdKey = "ABTRC_ConfigID";
    static constexpr std::string_view LastLoginKey = "ABTRC_LastLogin";

    Sdk::RemoteConfig::IRemoteConfigService& Service() { return *_service; }
    const RCClientSetup& ClientSetup() const { return _clientSetup; }
    int TryCount() const { return _tryCount; }
    bool IsDelayed() const { return _delayed; }
    bool IsFirstSession() const { return _isFirstSession; }
    Engine::DateTime ConfigRequestTime() const { return _configRequestTime; }

protected:
    void OnDestroy() override;

private:
    void StartStep();
    void InGameStep();
    void RegisterFetchCompleted();
    void UnregisterFetchCompleted();
    void UseFetchedConfig();
    Engine::Routine DoAfterConditionRoutine(std::function<bool()> condition, std::function<void()> action);
    Engine::Routine DelayTrackRoutine();
    Engine::Routine WaitUntilUseConfigRoutine(std::function<void()> action);

    std::unique_ptr<Sdk::RemoteConfig::IRemoteConfigService> _service;
    Settings _settings;
    RCClientSetup _clientSetup;
    std::function<void()> _fetchConfigs;
    std::function<void(bool)> _applySettings;
    std::function<bool()> _isRemoteConfigInited = [] { return false; };
    bool _initializeCalled = false;
    bool _isFirstSession = false;
    int _tryCount = 0;
    bool _configUpdated = false;
    bool _delayed = false;
    bool _isAppStartFetch = true;
    Engine::DateTime _configRequestTime;
    Engine::RoutineHandle _waitHandle;
    Engine::Subscription _fetchingCompletedFlag;
    Engine::Subscription _configUpdatedSubscription;
    Engine::Subscription _fetchCompletedSubscription;

    static inline bool _isFetchingCompleted = false;
    static inline const Sdk::RemoteConfig::AppConfiguration* _currentConfig = nullptr;
    static inline std::string _inCacheConfigId;
    static inline std::string _usingConfigId;
};

} // namespace Config
