/*
 * Sends each message to stderr, filtered by the console level, and to the registered sinks, which
 * get entries whatever that level is. LogCapture registers such a sink for the length of its own
 * life and collects the entries its queries then search.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

void Log::Write(Level level, std::string_view message) {
    // The second test is needed because Off compares equal to itself: a message written at level
    // Off would otherwise still print.
    if (level >= _consoleLevel && _consoleLevel != Level::Off) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (_sinks.empty()) {
        return;
    }
    const Entry entry{level, std::string(message)};
    // A sink may remove itself while we write, so walk a copy of the ids.
    auto sinks = _sinks;
    // Sinks added or removed by a sink during this loop take effect from the next message.
    for (auto& [id, sink] : sinks) {
        sink(entry);
    }
}

int Log::AddSink(Sink sink) {
    const int id = _nextSinkId++;
    _sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::erase_if(_sinks, [id](const auto& pair) { return pair.first == id; });
}

const char* Log::LevelName(Level level) {
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    case Level::Exception: return "exception";
    case Level::Off: return "off";
    }
    return "?";
}

// Names must match exactly, case included; on failure out keeps its old value.
bool Log::ParseLevel(std::string_view text, Level& out) {
    for (Level level : {Level::Info, Level::Warning, Level::Error, Level::Exception, Level::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture(Log& log) : _log(log) {
    // The sink holds this, so the capture must stay at its address, and the log must outlive it
    // for the removal in the destructor.
    _sinkId = _log.AddSink([this](const Log::Entry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() { _log.RemoveSink(_sinkId); }

bool LogCapture::Contains(Log::Level level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Log::Entry& e) { return e.Severity == level && e.Message == message; });
}

bool LogCapture::ContainsText(std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Log::Entry& e) { return e.Message.find(fragment) != std::string::npos; });
}

int LogCapture::Count(Log::Level level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Log::Entry& e) { return e.Severity == level; }));
}

} // namespace Engine
