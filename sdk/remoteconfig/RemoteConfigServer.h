#pragma once

#include "engine/core/Result.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace Sdk::RemoteConfig {

// The studio's configuration server for development and tests: answers every
// POST with the configuration document of a file (read again whenever the
// file changes) and logs each request. It can be told to answer late or to
// fail, at start or at run time with POST /control
// {"delay_seconds": 3.0, "fail_next": 2}.
class RemoteConfigServer {
public:
    struct Options {
        std::filesystem::path ConfigFile;
        // 0 picks a free port.
        int Port = 0;
        double DelaySeconds = 0.0;
        int FailFirst = 0;
        // One line per request; called from the server's threads.
        std::function<void(const std::string&)> LogLine;
    };

    explicit RemoteConfigServer(Options options);
    ~RemoteConfigServer();
    RemoteConfigServer(const RemoteConfigServer&) = delete;
    RemoteConfigServer& operator=(const RemoteConfigServer&) = delete;

    // Binds to 127.0.0.1 and returns the port; nothing is served until Run.
    Engine::Result<int> Bind();
    // Serves until Stop; call from the thread that owns the server's life.
    void Run();
    // From any thread; Run returns soon after.
    void Stop();
    bool IsRunning() const;

private:
    struct Served {
        int Status = 200;
        std::string Body;
    };
    Served Answer();
    void Log(const std::string& line) const;

    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::mutex _mutex;
    std::filesystem::file_time_type _loadedTime{};
    std::string _document;
    std::string _documentError;
    double _delaySeconds;
    int _failNext;
};

} // namespace Sdk::RemoteConfig
