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
class EventTrace;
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
// Each line carries when it was sent; a file that reaches MaxFileBytes is
// moved to "<file>.1" (replacing the one before) and a new one is begun, so
// a long life of play keeps at most two files' worth.
class AnalyticsBackend {
public:
    struct Recorded {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
        std::optional<double> Value;
    };

    // An empty file keeps the events in memory only.
    AnalyticsBackend(std::string name, std::filesystem::path file, std::uint64_t maxFileBytes = DefaultMaxFileBytes);
    static constexpr std::uint64_t DefaultMaxFileBytes = 1024 * 1024;

    // Where each line's time comes from: "t", seconds since the game
    // started (as in the event trace), and "utc", the wall clock. Without
    // one, lines carry no time.
    struct Clock {
        std::function<double()> SecondsSinceStart;
        std::function<std::string()> Utc;
    };
    void SetClock(Clock clock) { _clock = std::move(clock); }
    // Every accepted event also goes to this trace as "AnalyticsLogged";
    // nullptr stops that. The trace must outlive this back end or be unset.
    void SetTrace(Engine::EventTrace* trace) { _trace = trace; }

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
    void Append(Engine::Json line);
    void Rotate();

    std::string _name;
    std::filesystem::path _file;
    std::uint64_t _maxFileBytes;
    std::uint64_t _fileBytes = 0;
    std::ofstream _out;
    Clock _clock;
    Engine::EventTrace* _trace = nullptr;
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
