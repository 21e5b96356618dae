#pragma once

#include "engine/net/HttpClient.h"
#include "sdk/remoteconfig/AppConfiguration.h"
#include "sdk/remoteconfig/IRemoteConfigService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Log;
class MainThreadQueue;
} // namespace Engine

namespace Sdk::RemoteConfig {

struct ConfigDocument;

// Our own remote-config service. A fetch POSTs the attribute records as
// {"userAttributes": {...}, "appAttributes": {...}} to Url and expects a
// configuration document back; with LocalFile set instead, the document is
// read from that file; with LocalValues, it is made of them. With none, a
// fetch fails. A fetch without a URL to ask (or with LocalValues) is
// answered at once, inside FetchConfigs; the server's answers are delivered
// on the main thread, at the start of a later frame. The last good
// configuration is kept in CacheFile and becomes the cached configuration
// of the next start.
class RemoteConfigService final : public IRemoteConfigService {
public:
    struct Options {
        std::string Url;
        std::filesystem::path LocalFile;
        // Keys given on the command line: when any is set, a fetch answers
        // with exactly these (configuration id "local"), whatever the URL.
        std::vector<std::pair<std::string, std::string>> LocalValues;
        // Empty: nothing is cached between runs.
        std::filesystem::path CacheFile;
        double TimeoutSeconds = 5.0;
    };

    RemoteConfigService(Engine::Log& log, Engine::MainThreadQueue& mainThread, Options options);
    ~RemoteConfigService() override;

    // Reads the cache now; the service reports itself ready on the next frame.
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    AppConfiguration& AppConfig() override { return _config; }
    void FetchConfigs(const nlohmann::ordered_json& userAttributes,
                      const nlohmann::ordered_json& appAttributes) override;

    int FetchCount() const { return _fetchCount; }

private:
    void LoadCache();
    Engine::Result<ConfigDocument> LocalAnswer() const;
    enum class Answer { InPlace, Later };
    void Deliver(Engine::Result<ConfigDocument> document, Answer answer);

    Engine::Log& _log;
    Engine::MainThreadQueue& _mainThread;
    Options _options;
    AppConfiguration _config;
    std::unique_ptr<Engine::Net::HttpClient> _http;
    bool _initialized = false;
    bool _initializeRequested = false;
    int _fetchCount = 0;
    bool _noSourceReported = false;
    // Answers posted to the main thread after we are gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Sdk::RemoteConfig
