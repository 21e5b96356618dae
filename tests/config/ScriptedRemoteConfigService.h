#pragma once

#include "engine/platform/MainThreadQueue.h"
#include "sdk/remoteconfig/AppConfiguration.h"
#include "sdk/remoteconfig/IRemoteConfigService.h"

#include <string>
#include <vector>

namespace Testing {

// A remote-config service the test answers by hand, so that every timing of
// the client (late init, late answer, failures) can be reached on the
// simulated clock.
class ScriptedRemoteConfigService final : public Sdk::RemoteConfig::IRemoteConfigService {
public:
    ScriptedRemoteConfigService(Engine::Log& log, Engine::MainThreadQueue& mainThread)
        : _config(log), _mainThread(mainThread) {}

    // Ready on the next frame after Initialize; false: only by SetInitialized.
    bool InitializesByItself = true;
    int InitializeCalls = 0;
    std::vector<std::string> FetchedUserAttributes;
    std::vector<std::string> FetchedAppAttributes;

    void Initialize() override {
        ++InitializeCalls;
        if (InitializesByItself) {
            _mainThread.Post([this] { _initialized = true; });
        }
    }
    bool IsInitialized() const override { return _initialized; }
    void SetInitialized() { _initialized = true; }
    Sdk::RemoteConfig::AppConfiguration& AppConfig() override { return _config; }
    void FetchConfigs(const nlohmann::ordered_json& user, const nlohmann::ordered_json& app) override {
        FetchedUserAttributes.push_back(user.dump());
        FetchedAppAttributes.push_back(app.dump());
    }
    int FetchCount() const { return static_cast<int>(FetchedAppAttributes.size()); }

    void AnswerSuccess(std::string configId, Engine::Json values) {
        _config.Replace(std::move(configId), std::move(values));
        SettingsUpdated.Raise(true);
        FetchCompleted.Raise({Sdk::RemoteConfig::ConfigOrigin::Remote, Sdk::RemoteConfig::ConfigRequestStatus::Success});
    }
    void AnswerStatus(Sdk::RemoteConfig::ConfigRequestStatus status) {
        FetchCompleted.Raise({Sdk::RemoteConfig::ConfigOrigin::Remote, status});
    }

private:
    Sdk::RemoteConfig::AppConfiguration _config;
    Engine::MainThreadQueue& _mainThread;
    bool _initialized = false;
};

} // namespace Testing
