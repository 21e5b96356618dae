/*
 * Records analytics events and user properties as one JSON object per line in an append-only file,
 * and keeps recent events in memory as well. Both kinds of record share one sequence counter, so
 * their order can be read back from the numbers.
 */
#include "sdk/analytics/AnalyticsBackend.h"

#include "engine/platform/MainThreadQueue.h"

#include <system_error>

namespace Sdk {

AnalyticsBackend::AnalyticsBackend(std::string name, std::filesystem::path file)
    : _name(std::move(name)), _file(std::move(file)) {
    // An empty path means no file: the stream stays closed and Append writes nothing, while events
    // still collect in memory.
    if (!_file.empty()) {
        std::error_code error;
        // The error code overload does not throw. If the directory cannot be made, opening the
        // file fails and logging goes on without it.
        std::filesystem::create_directories(_file.parent_path(), error);
        _out.open(_file, std::ios::app | std::ios::binary);
        // A line left half written by a crash gets its own end, so the next
        // event starts on a fresh line.
        if (_out && std::filesystem::file_size(_file, error) > 0) {
            std::ifstream in(_file, std::ios::binary);
            in.seekg(-1, std::ios::end);
            char last = '\n';
            if (in.get(last) && last != '\n') {
                _out << '\n';
            }
        }
    }
}

void AnalyticsBackend::Append(const Engine::Json& line) {
    if (_out) {
        // Compact output escapes line breaks inside strings, so a record stays on one line.
        // Invalid UTF-8 is replaced instead of throwing.
        _out << line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
        _out.flush();
    }
}

void AnalyticsBackend::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                                std::optional<double> value) {
    if (!_initialized || !_collectionEnabled) {
        return;
    }
    Engine::Json params = Engine::Json::object();
    // JSON does not keep float, double and integer types apart, so they are written alongside: a
    // level of 3 gives "level": 3 in params and "level": "long" in types.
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
        // Dropping the older half at once keeps this shift rare. With a limit of 1000, the next
        // event would leave 501.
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
    // The flag is copied now and the lambda does not capture this, so the answer reflects the time
    // of the call and does not need the backend to exist later.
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
        // Parsing without exceptions marks a broken line as discarded, so a half-written record is
        // skipped and the rest still load. A file that cannot be opened gives an empty list.
        Engine::Json parsed = Engine::Json::parse(line, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            out.push_back(std::move(parsed));
        }
    }
    return out;
}

} // namespace Sdk
