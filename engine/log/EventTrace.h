#pragma once

#include "engine/json/Json.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Time;

// A JSON-lines record of what the game did, for tests, bots and people:
// one object per line with "event", "t" (simulated seconds since start) and
// the event's facts. Writing is a no-op until a destination is opened or
// recording is switched on, so callers never need to check.
class EventTrace {
public:
    explicit EventTrace(const Time& time);
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    // "-" writes to stdout. Returns false (and traces nothing) when the file
    // cannot be opened.
    bool Open(const std::filesystem::path& destination);
    // Flushes and closes; a write or the close failing shows in Failure().
    void Close();
    // Why the trace could not be written (a full disk), after which nothing
    // more is written; empty while every line has been written.
    const std::string& Failure() const { return _failure; }
    const std::filesystem::path& Destination() const { return _destination; }
    // Keeps every line in memory as well (tests read them back).
    void SetRecording(bool recording) { _recording = recording; }
    bool IsActive() const { return _file != nullptr || _recording; }

    // Adds "event" and "t" to the given facts and writes the line at once,
    // flushed, so a killed process leaves every line it wrote.
    void Write(std::string_view event, Json facts = Json::object());

    const std::vector<Json>& Recorded() const { return _recorded; }
    // Recorded lines of one event, in order.
    std::vector<Json> RecordedOf(std::string_view event) const;
    void ClearRecorded() { _recorded.clear(); }

private:
    void Fail();

    const Time& _time;
    std::FILE* _file = nullptr;
    bool _ownsFile = false;
    bool _recording = false;
    std::string _failure;
    std::filesystem::path _destination;
    std::vector<Json> _recorded;
};

} // namespace Engine
