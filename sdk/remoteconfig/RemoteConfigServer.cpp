/*
 * Serves one configuration file over HTTP on the loopback address, for trying out slow and failing
 * answers. Bind comes first, then Run, which blocks until Stop. A POST to /control sets the delay
 * and the number of failures to come; a POST to another path gets what Answer makes of those
 * settings and the file. Requests may run on several threads, so the settings and the cached
 * document are used under _mutex.
 */
#include "sdk/remoteconfig/RemoteConfigServer.h"

#include "engine/json/Json.h"
#include "sdk/remoteconfig/ConfigDocument.h"

// The server is a desktop development tool; a browser build has none.
#if !defined(__EMSCRIPTEN__)
#include <chrono>
#include <httplib.h>
#include <thread>

namespace Sdk::RemoteConfig {

RemoteConfigServer::RemoteConfigServer(Options options)
    : _options(std::move(options)),
      _server(std::make_unique<httplib::Server>()),
      _delaySeconds(_options.DelaySeconds),
      _failNext(_options.FailFirst) {
    // Larger request bodies than 65536 bytes are refused by the library.
    _server->set_payload_max_length(64 * 1024);
    // A page of the browser build served from another port fetches its
    // settings here: every answer allows any origin (the server listens on
    // the loopback address only), and the browser's preflight for a JSON
    // POST is answered without touching the document.
    _server->set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_header("Access-Control-Allow-Origin", "*");
    });
    _server->Options(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
        // In seconds: the browser may reuse the preflight's answer for ten minutes.
        res.set_header("Access-Control-Max-Age", "600");
    });
    // Registered before the catch-all pattern below, since the library takes the first handler
    // that matches and /.* would match /control too.
    _server->Post("/control", [this](const httplib::Request& req, httplib::Response& res) {
        Engine::Result<Engine::Json> parsed = Engine::JsonUtil::Parse(req.body, "control");
        if (!parsed || !parsed.Value().is_object()) {
            res.status = 400;
            Log("POST /control 400");
            return;
        }
        std::lock_guard lock(_mutex);
        const Engine::Json& control = parsed.Value();
        // A member that is missing or of another kind leaves its setting as it was, so
        // {"fail_next": 2} keeps the delay. A negative number counts as 0.
        if (const auto it = control.find("delay_seconds"); it != control.end() && it->is_number()) {
            _delaySeconds = std::max(0.0, it->get<double>());
        }
        if (const auto it = control.find("fail_next"); it != control.end() && it->is_number_integer()) {
            _failNext = std::max(0, it->get<int>());
        }
        res.set_content("{}", "application/json");
        Log("POST /control 200 delay " + std::to_string(_delaySeconds) + " fail " + std::to_string(_failNext));
    });
    // The path and body do not affect the answer; they only go to the log.
    _server->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const Served served = Answer();
        res.status = served.Status;
        res.set_content(served.Body, "application/json");
        Log("POST " + req.path + " " + std::to_string(served.Status) + " " + req.body);
    });
}

RemoteConfigServer::~RemoteConfigServer() { Stop(); }

Engine::Result<int> RemoteConfigServer::Bind() {
    // Port 0 lets the system choose a free port, so callers must use the returned number, not the
    // one in the options. Both ways of failing end as a value that is not positive.
    const int port = _options.Port == 0 ? _server->bind_to_any_port("127.0.0.1")
                                        : (_server->bind_to_port("127.0.0.1", _options.Port) ? _options.Port : -1);
    if (port <= 0) {
        return Engine::Result<int>::Error("cannot listen on 127.0.0.1:" + std::to_string(_options.Port));
    }
    return Engine::Result<int>::Ok(port);
}

// Needs a successful Bind before it, and holds its thread, so Stop has to come from another one.
void RemoteConfigServer::Run() { _server->listen_after_bind(); }

void RemoteConfigServer::Stop() { _server->stop(); }

bool RemoteConfigServer::IsRunning() const { return _server->is_running(); }

// LogLine is called from request threads, at times together and at times with _mutex held. It must
// stand concurrent calls and must not wait for a request to this server.
void RemoteConfigServer::Log(const std::string& line) const {
    if (_options.LogLine) {
        _options.LogLine(line);
    }
}

RemoteConfigServer::Served RemoteConfigServer::Answer() {
    double delay = 0.0;
    Served served;
    {
        std::lock_guard lock(_mutex);
        delay = _delaySeconds;
        std::error_code ec;
        // The time is checked on each request, so an edited file is served without a restart. When
        // document and error are both empty nothing has been read yet, and the file is read
        // whatever _loadedTime starts as.
        const auto time = std::filesystem::last_write_time(_options.ConfigFile, ec);
        if (ec) {
            _documentError = _options.ConfigFile.string() + ": " + ec.message();
            _document.clear();
        } else if (time != _loadedTime || (_document.empty() && _documentError.empty())) {
            // Read again on every change; a broken file is served as an error
            // until it is fixed, never half-read.
            _loadedTime = time;
            Engine::Result<std::string> text = Engine::JsonUtil::ReadFile(_options.ConfigFile);
            Engine::Result<ConfigDocument> document =
                text ? ConfigDocument::Parse(text.Value(), _options.ConfigFile.string())
                     : Engine::Result<ConfigDocument>::Error(text.ErrorMessage());
            // One of the two is emptied at each read, so an old document is never served beside a
            // new error. The text served is written anew from the parsed document, not copied from
            // the file.
            _document = document ? document.Value().ToText() : std::string();
            _documentError = document ? std::string() : document.ErrorMessage();
            if (!document) {
                Log("configuration refused: " + _documentError);
            }
        }
        // Scripted failures come before the state of the file and are used up one per request:
        // with _failNext at 2, two requests get 500 and the third gets the document or the file's
        // own error.
        if (_failNext > 0) {
            --_failNext;
            served = {500, R"({"error":"failing on request"})"};
        } else if (!_documentError.empty()) {
            served = {500, R"({"error":"configuration file is broken"})"};
        } else {
            served = {200, _document};
        }
    }
    // Sleeps after the lock is released, so /control and other requests are not held up. The delay
    // was copied earlier, so changing it does not shorten a wait already begun; failures are
    // delayed too.
    if (delay > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    }
    return served;
}

} // namespace Sdk::RemoteConfig

#endif
