#pragma once

#include "engine/core/Result.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

class MainThreadQueue;

namespace Net {

struct HttpRequest {
    enum class Method { Get, Post };

    Method Verb = Method::Get;
    // "http://host[:port]/path?query" or "https://...".
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::string ContentType = "application/json";
    // The library's own defaults are minutes long; a game cannot wait that.
    double ConnectTimeoutSeconds = 5.0;
    double WriteTimeoutSeconds = 5.0;
    double ReadTimeoutSeconds = 5.0;
    // The whole exchange; 0 means Connect + Write + Read.
    double TotalTimeoutSeconds = 0.0;
    std::size_t MaxResponseBytes = 4 * 1024 * 1024;
    // HTTPS: the server certificate is always verified, against this file
    // when given (a test's own certificate), else the system's trust store.
    std::filesystem::path CaCertFile;
};

struct HttpResponse {
    // 0 when no answer arrived (see Error).
    int Status = 0;
    std::string Body;
    // Why no answer arrived: connection, timeout, size limit.
    std::string Error;

    bool HasAnswer() const { return Status != 0; }
    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

struct ParsedUrl {
    std::string Scheme;
    std::string Host;
    int Port = 0;
    std::string Target; // path and query, "/" at least

    std::string Origin() const { return Scheme + "://" + Host + ":" + std::to_string(Port); }
};
Result<ParsedUrl> ParseUrl(std::string_view url);

// Runs HTTP requests on worker threads, since the library blocks, and hands
// each answer to the main thread's queue, so callbacks run at the start of
// a frame. Destroying the client cuts the connections of the requests still
// running, waits for their threads to notice and drops their answers, so a
// server that never answers does not hold up the game's exit. In a browser the
// requests go through the page's fetch instead (no threads); there the
// destructor cannot wait, so it drops the answers still to come.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadQueue& mainThread);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The callback runs on the main thread, exactly once, unless the client
    // is destroyed first.
    void Send(HttpRequest request, Callback onDone);
    int InFlight() const;

    // Lets another thread cut a blocking exchange short.
    struct Cancellation {
        std::mutex Mutex;
        bool Cancelled = false;
        // Set while a connection is open; cutting it ends the exchange.
        std::function<void()> Stop;

        void Cancel();
    };

    // The blocking exchange the workers run; never call it on the main thread.
    // Not in a browser, which has no blocking HTTP. A cancellation, when
    // given, may cut it short from another thread ("cancelled").
    static HttpResponse SendBlocking(const HttpRequest& request, Cancellation* cancellation = nullptr);

private:
    struct Worker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
        std::shared_ptr<Cancellation> Cancel;
    };
    void JoinFinished();

    MainThreadQueue& _mainThread;
    std::shared_ptr<std::atomic<bool>> _alive;
    mutable std::mutex _mutex;
    std::vector<Worker> _workers;
    // The browser's requests in flight (its fetches have no threads).
    std::shared_ptr<std::atomic<int>> _fetching = std::make_shared<std::atomic<int>>(0);
};

} // namespace Net
} // namespace Engine
