// money-arcade-rc-server: serves a remote configuration document to the game
// for development and tests. Its first line on stdout is
// "listening on 127.0.0.1:PORT"; SIGINT or SIGTERM stop it.

#include "sdk/remoteconfig/RemoteConfigServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Serves a remote configuration document on 127.0.0.1.", "money-arcade-rc-server"};
    Sdk::RemoteConfig::RemoteConfigServer::Options options;
    std::string configFile;
    app.add_option("--port", options.Port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--config", configFile, "The configuration document, JSON")->required();
    app.add_option("--delay", options.DelaySeconds, "Answer every request this many seconds late")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--fail-first", options.FailFirst, "Answer the first N requests with status 500")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    options.ConfigFile = configFile;

    std::mutex outputMutex;
    options.LogLine = [&outputMutex](const std::string& line) {
        std::lock_guard lock(outputMutex);
        std::cout << line << std::endl;
    };

    // Signals are taken by one thread with sigwait, which may stop the server
    // safely; every other thread keeps them blocked.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Sdk::RemoteConfig::RemoteConfigServer server(options);
    const Engine::Result<int> port = server.Bind();
    if (!port) {
        std::cerr << port.ErrorMessage() << std::endl;
        return 1;
    }
    {
        std::lock_guard lock(outputMutex);
        std::cout << "listening on 127.0.0.1:" << port.Value() << std::endl;
    }
    std::thread watcher([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
    server.Run();
    // Run also ends on its own errors; wake the watcher so it can be joined.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    return 0;
}
