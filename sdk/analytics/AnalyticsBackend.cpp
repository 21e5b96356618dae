/*
 * Turns accepted events and user properties into JSON lines, and keeps recent events in memory as
 * well. LogEvent and SetUserProperty build a line with the next number of one shared sequence;
 * Append stamps the time, mirrors events to the trace, then writes and flushes, calling Rotate
 * first when the line would pass the size limit. _fileBytes carries the file's size from call to
 * call, so whatever is written to _out has to be added to it. ReadLog needs no back end object.
 */
#include "sdk/analytics/AnalyticsBackend.h"

#include "engine/log/EventTrace.h"
#include "engine/platform/MainThreadQueue.h"

#include <cmath>

#include <system_error>

namespace Sdk {

AnalyticsBackend::AnalyticsBackend(std::string name, std::filesystem::path file, std::uint64_t maxFileBytes)
    : _name(std::move(name)), _file(std::move(file)), _maxFileBytes(maxFileBytes) {
    if (!_file.empty()) {
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
        _out.open(_file, std::ios::app | std::ios::binary);
        // Asked after the open, which creates a missing file, so a new log starts at 0 bytes and
        // an old one goes on from its real size.
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        _fileBytes = error ? 0 : static_cast<std::uint64_t>(size);
        // A line left half written by a crash gets its own end, so the next
        // event starts on a fresh line.
        if (_out && _fileBytes > 0) {
            std::ifstream in(_file, std::ios::binary);
            in.seekg(-1, std::ios::end);
            // Starts as a newline, so a failed read adds nothing to the file.
            char last = '\n';
            if (in.get(last) && last != '\n') {
                _out << '\n';
                ++_fileBytes;
            }
        }
    }
}

void AnalyticsBackend::Rotate() {
    // Closed before the rename: on POSIX a stream left open would follow the moved file.
    _out.close();
    std::error_code error;
    std::filesystem::path older = _file;
    older += ".1";
    std::filesystem::rename(_file, older, error);
    // If it cannot be moved aside, the file is begun again rather than left to grow.
    _out.open(_file, error ? std::ios::trunc | std::ios::binary : std::ios::app | std::ios::binary);
    _fileBytes = 0;
}

void AnalyticsBackend::Append(Engine::Json line) {
    if (_clock.SecondsSinceStart) {
        // Rounded to milliseconds: 12.34567 becomes 12346 / 1000 = 12.346.
        line["t"] = std::round(_clock.SecondsSinceStart() * 1000.0) / 1000.0;
    }
    if (_clock.Utc) {
        line["utc"] = _clock.Utc();
    }
    // User properties have no "event" and stay out of the trace. This comes before the check of
    // _out, so an event reaches the trace even when the file has failed.
    if (_trace != nullptr && line.contains("event")) {
        Engine::Json facts{{"backend", _name}, {"name", line["event"]}, {"params", line["params"]}};
        if (line.contains("value")) {
            facts["value"] = line["value"];
        }
        _trace->Write("AnalyticsLogged", facts);
    }
    if (!_out) {
        return;
    }
    // The compact dump escapes line breaks inside texts, so a record stays on one line. Bytes that
    // are not UTF-8 are replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + '\n';
    // With a limit of 1000, 950 bytes on file and a line of 80, 1030 is too many: the line opens
    // the new file and _fileBytes becomes 80. A line longer than the limit is still written whole
    // into an empty file.
    if (_fileBytes > 0 && _fileBytes + text.size() > _maxFileBytes) {
        Rotate();
    }
    _out << text;
    _out.flush();
    _fileBytes += text.size();
}

void AnalyticsBackend::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                                std::optional<double> value) {
    if (!_initialized || !_collectionEnabled) {
        return;
    }
    Engine::Json params = Engine::Json::object();
    // JSON does not tell a float from a double, so the kind is kept beside the value. A repeated
    // key keeps its last value here, while _events keeps both.
    Engine::Json types = Engine::Json::object();
    for (const auto& parameter : parameters) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                params[parameter.Key] = v;
                if constexpr (std::is_same_v<T, std::string>) types[parameter.Key] = "string";
                else if constexpr (std::is_same_v<T, float>) types[parameter.Key] = "float";
                else if constexpr (std::is_same_v<T, double>) types[parameter.Key] = "double";
                else types[parameter.Key] = "long";
            },
            parameter.Value);
    }
    Engine::Json line{{"seq", ++_sequence}, {"event", name}, {"params", params}, {"types", types}};
    if (value) {
        line["value"] = *value;
    }
    Append(line);
    // The file is the record; memory keeps only the recent events, so a long
    // session does not grow without end.
    if (_events.size() >= MaxEventsInMemory) {
        // Drops the oldest 2048 of 4096 in one go, so the costly shift of the vector comes once in
        // 2048 events, not at each one.
        _events.erase(_events.begin(), _events.begin() + MaxEventsInMemory / 2);
    }
    _events.push_back({name, parameters, value});
}

void AnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_initialized) {
        return;
    }
    _userProperties.emplace_back(name, value);
    Append(Engine::Json{{"seq", ++_sequence}, {"userProperty", name}, {"value", value}});
}

void AnalyticsBackend::CheckDependencies(Engine::MainThreadQueue& mainThread, std::function<void(bool)> done) {
    // Copied now, so a later SetDependenciesAvailable does not change this answer, and the posted
    // call does not need this object alive.
    const bool available = _dependenciesAvailable;
    mainThread.Post([done = std::move(done), available] { done(available); });
}

std::vector<Engine::Json> AnalyticsBackend::ReadLog(const std::filesystem::path& file) {
    std::vector<Engine::Json> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        // With exceptions off, a malformed line comes back as discarded and is passed over.
        Engine::Json parsed = Engine::Json::parse(line, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            out.push_back(std::move(parsed));
        }
    }
    return out;
}

} // namespace Sdk
