#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Testing {

// An HTTP (or HTTPS) server on 127.0.0.1 and a free port, serving on its own
// thread for the life of the object. Register handlers before the first
// request; the destructor stops the server and joins its thread.
class LocalHttpServer {
public:
    LocalHttpServer() : _server(std::make_unique<httplib::Server>()) { Start(); }
    // HTTPS with the given certificate and key files (PEM).
    LocalHttpServer(const std::string& certFile, const std::string& keyFile)
        : _server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
        _https = true;
        Start();
    }
    ~LocalHttpServer() {
        _server->stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Server() { return *_server; }
    int Port() const { return _port; }
    bool IsValid() const { return _port > 0; }
    std::string Url(const std::string& path) const {
        return std::string(_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    void Start() {
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port > 0) {
            _thread = std::thread([this] { _server->listen_after_bind(); });
            // A stop before the loop runs would be lost and the join would hang.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = -1;
    bool _https = false;
};

// Drains the queue until the condition holds or the wall-clock bound passes;
// for answers that come back from real sockets.
template <typename Queue, typename Predicate>
bool DrainUntil(Queue& queue, Predicate&& condition, double maxSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace Testing
