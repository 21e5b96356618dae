#include "sdk/remoteconfig/RemoteConfigService.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/text/TextFormat.h"
#include "sdk/remoteconfig/ConfigDocument.h"

namespace Sdk::RemoteConfig {

using Engine::Result;

RemoteConfigService::RemoteConfigService(Engine::Log& log, Engine::MainThreadQueue& mainThread, Options options)
    : _log(log), _mainThread(mainThread), _options(std::move(options)), _config(log) {}

// The flag must be cleared before the client is reset: an answer queued while the request winds
// down then finds false, or an expired pointer once the members are gone, and leaves the service
// alone. The flag is a plain bool, so destroy the service on the main thread, where the callbacks
// read it.
RemoteConfigService::~RemoteConfigService() {
    *_alive = false;
    // Joins a request still running (bounded by its timeouts).
    _http.reset();
}

void RemoteConfigService::Initialize() {
    // A repeated call returns here even before the posted task has set _initialized, so the cache
    // is read only once.
    if (_initializeRequested) {
        return;
    }
    _initializeRequested = true;
    LoadCache();
    // Ready on the next frame, as a real service is: the client subscribes
    // to its notifications on the frame it sees the service ready, before
    // any answer can arrive.
    std::weak_ptr<bool> alive = _alive;
    _mainThread.Post([this, alive] {
        if (!alive.expired() && *alive.lock()) {
            _initialized = true;
        }
    });
}

void RemoteConfigService::LoadCache() {
    std::error_code ec;
    if (_options.CacheFile.empty() || !std::filesystem::exists(_options.CacheFile, ec)) {
        // Absent, or out of reach (a folder without search permission, a
        // name too long): either way there is no cache to start from.
        return;
    }
    Result<std::string> text = Engine::JsonUtil::ReadFile(_options.CacheFile);
    Result<ConfigDocument> document = text ? ConfigDocument::Parse(text.Value(), _options.CacheFile.string())
                                           : Result<ConfigDocument>::Error(text.ErrorMessage());
    if (!document) {
        _log.Warning("remote config: cached configuration discarded: " + document.ErrorMessage());
        std::filesystem::remove(_options.CacheFile, ec);
        return;
    }
    _config.Replace(document.Value().ConfigId, std::move(document.Value().Values));
}

void RemoteConfigService::FetchConfigs(const nlohmann::ordered_json& userAttributes,
                                       const nlohmann::ordered_json& appAttributes) {
    ++_fetchCount;
    if (_options.Url.empty() || !_options.LocalValues.empty()) {
        // Nothing to ask over the network, so nothing to wait for: the
        // answer (or the lack of a source) is known now, and the game starts
        // on it on its first frame instead of a few frames on.
        Deliver(LocalAnswer(), Answer::InPlace);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    if (!_http) {
        _http = std::make_unique<Engine::Net::HttpClient>(_mainThread);
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["userAttributes"] = userAttributes;
    body["appAttributes"] = appAttributes;
    Engine::Net::HttpRequest request{
        .Verb = Engine::Net::HttpRequest::Method::Post,
        .Url = _options.Url,
        .Body = body.dump(),
        .ConnectTimeoutSeconds = _options.TimeoutSeconds,
        .WriteTimeoutSeconds = _options.TimeoutSeconds,
        .ReadTimeoutSeconds = _options.TimeoutSeconds,
        .TotalTimeoutSeconds = _options.TimeoutSeconds,
        .MaxResponseBytes = 1024 * 1024,
    };
    _http->Send(std::move(request), [this, alive](const Engine::Net::HttpResponse& response) {
        if (alive.expired() || !*alive.lock()) {
            return;
        }
        if (!response.HasAnswer()) {
            Deliver(Result<ConfigDocument>::Error("remote config: no answer: " + response.Error), Answer::Later);
        } else if (response.Status != 200) {
            Deliver(Result<ConfigDocument>::Error("remote config: server answered status " +
                                                  std::to_string(response.Status)),
                    Answer::Later);
        } else {
            Deliver(ConfigDocument::Parse(response.Body, "remote config answer"), Answer::Later);
        }
    });
}

Result<ConfigDocument> RemoteConfigService::LocalAnswer() const {
    if (!_options.LocalValues.empty()) {
        ConfigDocument document;
        document.ConfigId = "local";
        // A repeated key keeps its last value: a=1 followed by a=2 gives a=2.
        for (const auto& [key, value] : _options.LocalValues) {
            document.Values[key] = value;
        }
        return Result<ConfigDocument>::Ok(std::move(document));
    }
    if (!_options.LocalFile.empty()) {
        Result<std::string> text = Engine::JsonUtil::ReadFile(_options.LocalFile);
        return text ? ConfigDocument::Parse(text.Value(), _options.LocalFile.string())
                    : Result<ConfigDocument>::Error(text.ErrorMessage());
    }
    return Result<ConfigDocument>::Error("remote config: no configuration source is set");
}

void RemoteConfigService::Deliver(Result<ConfigDocument> document, Answer answer) {
    const bool inPlace = answer == Answer::InPlace;
    if (!document) {
        // A game built without a configuration server is not at fault: it
        // plays on the defaults or the cache, as it would offline.
        const bool noSource = _options.Url.empty() && _options.LocalFile.empty() && _options.LocalValues.empty();
        // Said once: every retry would say it again.
        if (!noSource || !_noSourceReported) {
            _noSourceReported = _noSourceReported || noSource;
            // The message may quote a garbage answer: its bytes are escaped.
            _log.Write(noSource ? Engine::Log::Level::Info : Engine::Log::Level::Warning,
                       Engine::TextFormat::Printable(document.ErrorMessage(), 300));
        }
        FetchCompleted.Raise(ConfigResponse{ConfigOrigin::Remote, ConfigRequestStatus::Failed, inPlace});
        return;
    }
    ConfigDocument& fetched = document.Value();
    if (!_options.CacheFile.empty()) {
        if (Engine::Status saved = WriteFileAtomically(_options.CacheFile, fetched.ToText()); !saved) {
            _log.Warning("remote config: configuration not cached: " + saved.ErrorMessage());
        }
    }
    _config.Replace(fetched.ConfigId, std::move(fetched.Values));
    SettingsUpdated.Raise(true);
    FetchCompleted.Raise(ConfigResponse{ConfigOrigin::Remote, ConfigRequestStatus::Success, inPlace});
}

} // namespace Sdk::RemoteConfig
