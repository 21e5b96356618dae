#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class MainThreadQueue;
}

namespace Sdk {

using AnalyticsValue = std::variant<std::string, float, double, std::int64_t>;

struct AnalyticsParameter {
    std::string Key;
    AnalyticsValue Value;
};

// One analytics back end: every event it accepts is appended as one JSON line
// to its own file, flushed before the call returns, so a killed process keeps
// every event it reported as sent. Collection can be switched off (consent).
class AnalyticsBackend {
public:
    struct Recorded {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
        std::optional<double> Value;
    };

    // An empty file keeps the events in memory only.
    AnalyticsBackend(std::string name, std::filesystem::path file);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }

    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool IsCollectionEnabled() const { return _collectionEnabled; }
    void SetAdvertisingIdCollection(bool enabled) { _advertisingIdCollection = enabled; }
    bool IsAdvertisingIdCollected() const { return _advertisingIdCollection; }
    void ActivateApp() { ++_activations; }
    int Activations() const { return _activations; }

    // Dropped while collection is off or before Initialize.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                  std::optional<double> value = std::nullopt);
    void SetUserProperty(const std::string& name, const std::string& value);

    // The asynchronous dependency check of a back end that needs one; the
    // answer arrives on the main thread through the queue.
    void SetDependenciesAvailable(bool available) { _dependenciesAvailable = available; }
    void CheckDependencies(Engine::MainThreadQueue& mainThread, std::function<void(bool available)> done);

    // The most recent events (up to MaxEventsInMemory), oldest first.
    const std::vector<Recorded>& Events() const { return _events; }
    static constexpr std::size_t MaxEventsInMemory = 4096;
    const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return _userProperties; }

    // Reads a log back; a last line cut off mid-write is skipped, every
    // complete line before it is kept.
    static std::vector<Engine::Json> ReadLog(const std::filesystem::path& file);

private:
    void Append(const Engine::Json& line);

    std::string _name;
    std::filesystem::path _file;
    std::ofstream _out;
    bool _initialized = false;
    bool _collectionEnabled = true;
    bool _advertisingIdCollection = true;
    bool _dependenciesAvailable = true;
    int _activations = 0;
    std::int64_t _sequence = 0;
    std::vector<Recorded> _events;
    std::vector<std::pair<std::string, std::string>> _userProperties;
};

} // namespace Sdk
