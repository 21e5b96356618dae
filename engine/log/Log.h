#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's log. Messages go to stderr (from the chosen level up) and to
// every attached sink, so a test can capture the exact texts the game writes.
class Log {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2, Exception = 3, Off = 4 };

    struct Entry {
        Level Severity;
        std::string Message;
    };
    using Sink = std::function<void(const Entry&)>;

    void Info(std::string_view message) { Write(Level::Info, message); }
    void Warning(std::string_view message) { Write(Level::Warning, message); }
    void Error(std::string_view message) { Write(Level::Error, message); }
    // An exception caught at a boundary; kept apart from plain errors.
    void Exception(std::string_view message) { Write(Level::Exception, message); }
    void Write(Level level, std::string_view message);

    void SetConsoleLevel(Level level) { _consoleLevel = level; }
    Level ConsoleLevel() const { return _consoleLevel; }

    // Returns an id for RemoveSink. The sink lives until removed.
    int AddSink(Sink sink);
    void RemoveSink(int id);

    static const char* LevelName(Level level);
    static bool ParseLevel(std::string_view text, Level& out);

private:
    Level _consoleLevel = Level::Info;
    std::vector<std::pair<int, Sink>> _sinks;
    int _nextSinkId = 1;
};

// Records what is logged while it lives; used by tests and tools.
class LogCapture {
public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Log::Entry>& Entries() const { return _entries; }
    bool Contains(Log::Level level, std::string_view message) const;
    bool ContainsText(std::string_view fragment) const;
    int Count(Log::Level level) const;
    void Clear() { _entries.clear(); }

private:
    Log& _log;
    int _sinkId;
    std::vector<Log::Entry> _entries;
};

} // namespace Engine
