/*
 * Writes events as JSON objects, one per line, to a file or standard output, and keeps them in
 * memory while recording is on. Open starts a new destination and clears the last failure;
 * _failure then holds the first error until the next Open. A write error ends the file output
 * through Fail, but recording goes on.
 */
#include "engine/log/EventTrace.h"

#include "engine/time/Time.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace Engine {

EventTrace::EventTrace(const Time& time) : _time(time) {}

EventTrace::~EventTrace() { Close(); }

bool EventTrace::Open(const std::filesystem::path& destination) {
    Close();
    _failure.clear();
    _destination = destination;
    // "-" means standard output, which is flushed but not closed, hence _ownsFile.
    if (destination == "-") {
        _file = stdout;
        _ownsFile = false;
        return true;
    }
    _file = std::fopen(destination.c_str(), "w");
    _ownsFile = _file != nullptr;
    return _file != nullptr;
}

void EventTrace::Close() {
    if (_file != nullptr) {
        // Cleared so that an old errno is not reported; EIO stands in when the failing call sets
        // none.
        errno = 0;
        const bool flushed = std::fflush(_file) == 0;
        const bool closed = !_ownsFile || std::fclose(_file) == 0;
        if ((!flushed || !closed) && _failure.empty()) {
            _failure = std::strerror(errno != 0 ? errno : EIO);
        }
    }
    _file = nullptr;
    _ownsFile = false;
}

void EventTrace::Fail() {
    if (_failure.empty()) {
        _failure = std::strerror(errno != 0 ? errno : EIO);
    }
    // Stop here: a trace with a hole in it would mislead whoever reads it.
    if (_ownsFile) {
        std::fclose(_file);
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
    if (facts.is_object()) {
        for (auto it = facts.begin(); it != facts.end(); ++it) {
            line[it.key()] = it.value();
        }
    }
    if (_file != nullptr) {
        // Invalid UTF-8 is replaced rather than making dump throw.
        const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
        errno = 0;
        // Flushing each line keeps the trace readable up to the last event if the program crashes.
        if (std::fputs(text.c_str(), _file) == EOF || std::fputc('\n', _file) == EOF || std::fflush(_file) != 0) {
            Fail();
        }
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
