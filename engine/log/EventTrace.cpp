/*
 * Writes game events as one JSON object per line to a file or stdout, and keeps them in memory
 * while recording is on. Write builds the line once for both uses. Close runs at the start of each
 * Open and on destruction, so a trace has at most one destination.
 */
#include "engine/log/EventTrace.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Engine {

EventTrace::EventTrace(const Time& time) : _time(time) {}

EventTrace::~EventTrace() { Close(); }

bool EventTrace::Open(const std::filesystem::path& destination) {
    Close();
    if (destination == "-") {
        _file = stdout;
        // stdout is borrowed: Close flushes it but closes only a file opened here.
        _ownsFile = false;
        return true;
    }
    _file = std::fopen(destination.c_str(), "w");
    _ownsFile = _file != nullptr;
    return _file != nullptr;
}

void EventTrace::Close() {
    if (_file != nullptr) {
        std::fflush(_file);
        if (_ownsFile) {
            std::fclose(_file);
        }
    }
    _file = nullptr;
    _ownsFile = false;
}

void EventTrace::Write(std::string_view event, Json facts) {
    if (!IsActive()) {
        return;
    }
    Json line = Json::object();
    line["event"] = std::string(event);
    // Milliseconds are enough to order and read the trace, and keep it stable.
    line["t"] = std::round(_time.TimeSinceStart() * 1000.0) / 1000.0;
    // Facts that are not an object are ignored; the line then has just its event and time.
    if (facts.is_object()) {
        for (auto it = facts.begin(); it != facts.end(); ++it) {
            line[it.key()] = it.value();
        }
    }
    if (_file != nullptr) {
        // Invalid UTF-8 is replaced instead of raising an exception, and the indent of -1 keeps
        // the object on one line.
        const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
        std::fputs(text.c_str(), _file);
        std::fputc('\n', _file);
        std::fflush(_file);
    }
    if (_recording) {
        _recorded.push_back(std::move(line));
    }
}

std::vector<Json> EventTrace::RecordedOf(std::string_view event) const {
    std::vector<Json> out;
    for (const Json& line : _recorded) {
        if (line.value("event", std::string()) == event) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace Engine
