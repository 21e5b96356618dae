/*
 * Keeps tracked events in memory and, when a file path is given, appends each as one JSON line.
 * The constructor opens the stream once and TrackEvent writes through it for the object's life;
 * Start only stores flags and does not gate tracking.
 */
#include "sdk/attribution/AttributionSdk.h"
#include "engine/core/RecentHistory.h"

#include "engine/json/Json.h"

#include <stdexcept>
#include <system_error>

namespace Sdk {

AttributionSdk::AttributionSdk(std::filesystem::path file) : _file(std::move(file)) {
    if (!_file.empty()) {
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
        _out.open(_file, std::ios::app | std::ios::binary);
    }
}

void AttributionSdk::Start(const std::string& appToken, bool production, bool /*suppressLogging*/) {
    _started = !appToken.empty();
    _production = production;
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    // Thrown before anything is stored, so a scripted failure leaves neither a memory entry nor a
    // line.
    if (_throwing) {
        throw std::runtime_error("simulated attribution failure");
    }
    Engine::AppendRecent(_tracked, event);
    // A failed open or an earlier failed write ends up here: the event is kept in memory only.
    if (!_out) {
        return;
    }
    Engine::Json callbacks = Engine::Json::object();
    for (const auto& [key, value] : event.CallbackParameters) {
        callbacks[key] = value;
    }
    Engine::Json partners = Engine::Json::object();
    for (const auto& [key, value] : event.PartnerParameters) {
        partners[key] = value;
    }
    Engine::Json line{{"token", event.Token}, {"callback", callbacks}, {"partner", partners}};
    if (event.Revenue) {
        line["revenue"] = *event.Revenue;
        line["currency"] = event.Currency;
    }
    _out << line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
    _out.flush();
}

} // namespace Sdk
