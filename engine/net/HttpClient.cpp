/*
 * Splits web addresses into parts and runs HTTP exchanges on threads of their own, so Send returns
 * without waiting for the network. Each request gets one thread, which runs SendBlocking and posts
 * the callback to the main thread's queue. The worker shares a Done flag, a Cancellation and the
 * client-wide _alive flag with the client; through the last two the destructor cuts exchanges
 * short and has late answers dropped. Workers hold a reference to the queue, so it must outlive
 * the client.
 */
#include "engine/net/HttpClient.h"

#include "engine/platform/MainThreadQueue.h"

#include <charconv>

#if !defined(__EMSCRIPTEN__)
// HTTPS support is switched on by the library's own build flags.
#include <httplib.h>

#include <chrono>
#include <cmath>
#endif

namespace Engine::Net {

#if !defined(__EMSCRIPTEN__)
namespace {

// Gives the seconds and microseconds the library's setters take: 2.5 becomes {2, 500000}. Zero,
// negative or NaN input becomes one millisecond, {0, 1000}.
std::pair<time_t, time_t> SplitSeconds(double seconds) {
    const double clamped = seconds > 0.0 ? seconds : 0.001;
    const auto whole = static_cast<time_t>(clamped);
    const auto micro = static_cast<time_t>(std::lround((clamped - static_cast<double>(whole)) * 1e6));
    return {whole, micro};
}

template <typename ClientT>
void ApplyTimeouts(ClientT& client, const HttpRequest& request) {
    auto [cs, cu] = SplitSeconds(request.ConnectTimeoutSeconds);
    auto [rs, ru] = SplitSeconds(request.ReadTimeoutSeconds);
    auto [ws, wu] = SplitSeconds(request.WriteTimeoutSeconds);
    client.set_connection_timeout(cs, cu);
    client.set_read_timeout(rs, ru);
    client.set_write_timeout(ws, wu);
    // Redirects are not followed either, so a 3xx status reaches the caller as the answer.
    client.set_keep_alive(false);
    client.set_follow_location(false);
}

} // namespace
#endif

Result<ParsedUrl> ParseUrl(std::string_view url) {
    ParsedUrl out;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return Result<ParsedUrl>::Error("url \"" + std::string(url) + "\": no scheme");
    }
    out.Scheme = std::string(url.substr(0, schemeEnd));
    if (out.Scheme != "http" && out.Scheme != "https") {
        return Result<ParsedUrl>::Error("url \"" + std::string(url) + "\": scheme must be http or https");
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    out.Target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (!out.Target.empty() && out.Target.front() == '?') {
        out.Target.insert(out.Target.begin(), '/');
    }
    if (authority.find('@') != std::string_view::npos) {
        return Result<ParsedUrl>::Error("url \"" + std::string(url) + "\": credentials in the address are refused");
    }
    out.Port = out.Scheme == "https" ? 443 : 80;
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view portText = authority.substr(colon + 1);
        int port = 0;
        const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The whole text must be a number in range: an empty port, "80a", "0" and "70000" are all
        // refused.
        if (ec != std::errc() || end != portText.data() + portText.size() || port <= 0 || port > 65535) {
            return Result<ParsedUrl>::Error("url \"" + std::string(url) + "\": bad port");
        }
        out.Port = port;
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) {
        return Result<ParsedUrl>::Error("url \"" + std::string(url) + "\": no host");
    }
    out.Host = std::string(authority);
    return Result<ParsedUrl>::Ok(std::move(out));
}

// A browser has its own HTTP client: see HttpClientBrowser.cpp.
#if !defined(__EMSCRIPTEN__)

void HttpClient::Cancellation::Cancel() {
    // The lock is held while Stop runs, so SendBlocking cannot clear Stop and destroy the client
    // in the middle of the call. Cancelled stays set, so an exchange not yet begun ends before it
    // connects.
    std::lock_guard lock(Mutex);
    Cancelled = true;
    if (Stop) {
        Stop();
    }
}

namespace {

// What the library's error means to a player's log: a read that failed
// after the read timeout timed out, one that failed sooner was cut off by
// the other side.
std::string Describe(httplib::Error error, double secondsTaken, const HttpRequest& request) {
    switch (error) {
    case httplib::Error::Connection: return "could not connect";
    case httplib::Error::ConnectionTimeout: return "timed out while connecting";
    case httplib::Error::Read:
        // The 0.05 s of slack covers a timer that fires slightly early: with a 5 s limit, a
        // failure after 4.96 s still reads "timed out".
        return secondsTaken + 0.05 >= request.ReadTimeoutSeconds ? "timed out" : "connection closed";
    case httplib::Error::Write:
        return secondsTaken + 0.05 >= request.WriteTimeoutSeconds ? "timed out while sending" : "connection closed while sending";
    case httplib::Error::Canceled: return "cancelled";
    case httplib::Error::SSLConnection: return "secure connection failed";
    case httplib::Error::SSLServerVerification: return "server certificate refused";
    default: return httplib::to_string(error);
    }
}

} // namespace

// Failures come back as Error with Status 0. The flags are checked before the library's own
// result, because a cancel, an oversized body or a missed deadline also makes the send fail, and
// Describe would then give a vaguer reason.
HttpResponse HttpClient::SendBlocking(const HttpRequest& request, Cancellation* cancellation) {
    HttpResponse response;
    const Result<ParsedUrl> url = ParseUrl(request.Url);
    if (!url) {
        response.Error = url.ErrorMessage();
        return response;
    }
    const ParsedUrl& target = url.Value();

    httplib::Request req;
    req.method = request.Verb == HttpRequest::Method::Post ? "POST" : "GET";
    req.path = target.Target;
    for (const auto& [name, value] : request.Headers) {
        req.headers.emplace(name, value);
    }
    if (request.Verb == HttpRequest::Method::Post) {
        req.body = request.Body;
        req.headers.emplace("Content-Type", request.ContentType);
    }
    // The read timeout is per receive; a server that trickles bytes is cut
    // off by this overall deadline instead.
    const double total = request.TotalTimeoutSeconds > 0.0
                             ? request.TotalTimeoutSeconds
                             : request.ConnectTimeoutSeconds + request.WriteTimeoutSeconds + request.ReadTimeoutSeconds;
    // With the default timeouts of 5 s each this is 15 s from now. Only the two callbacks below
    // test it; a server that falls silent is ended by the read timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(total);
    std::string body;
    bool tooLarge = false;
    bool overdue = false;
    // With a receiver set, the library hands over the body in pieces instead of filling res.body.
    // Returning false aborts the exchange. A body of exactly MaxResponseBytes is accepted, one
    // byte more is not.
    req.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (body.size() + length > request.MaxResponseBytes) {
            tooLarge = true;
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            overdue = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    req.progress = [&](std::uint64_t, std::uint64_t) {
        if (std::chrono::steady_clock::now() > deadline) {
            overdue = true;
            return false;
        }
        return true;
    };

    httplib::Response res;
    httplib::Error error = httplib::Error::Success;
    bool sent = false;
    bool cancelled = false;
    const auto started = std::chrono::steady_clock::now();
    // Runs the exchange with the client reachable from a cancelling thread.
    auto run = [&](auto& client) {
        if (cancellation != nullptr) {
            // Testing Cancelled and setting Stop under one lock leaves no gap: an earlier Cancel
            // is seen here, a later one finds Stop set.
            std::lock_guard lock(cancellation->Mutex);
            if (cancellation->Cancelled) {
                cancelled = true;
                return;
            }
            cancellation->Stop = [&client] { client.stop(); };
        }
        sent = client.send(req, res, error);
        if (cancellation != nullptr) {
            // Stop refers to a client local to the calling branch, so it must be cleared before
            // run returns. A cancel during the exchange wins even if the answer was complete.
            std::lock_guard lock(cancellation->Mutex);
            cancellation->Stop = nullptr;
            cancelled = cancellation->Cancelled;
        }
    };
    if (target.Scheme == "https") {
        httplib::SSLClient client(target.Host, target.Port);
        ApplyTimeouts(client, request);
        client.enable_server_certificate_verification(true);
        if (!request.CaCertFile.empty()) {
            client.set_ca_cert_path(request.CaCertFile.string());
        }
        run(client);
    } else {
        httplib::Client client(target.Host, target.Port);
        ApplyTimeouts(client, request);
        run(client);
    }
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (cancelled) {
        response.Error = "cancelled";
        return response;
    }
    if (tooLarge) {
        response.Error = "answer larger than " + std::to_string(request.MaxResponseBytes) + " bytes";
        return response;
    }
    if (overdue) {
        response.Error = "no complete answer before the deadline";
        return response;
    }
    if (!sent) {
        response.Error = Describe(error, taken, request);
        return response;
    }
    response.Status = res.status;
    response.Body = std::move(body);
    return response;
}

HttpClient::HttpClient(MainThreadQueue& mainThread)
    : _mainThread(mainThread), _alive(std::make_shared<std::atomic<bool>>(true)) {}

// All exchanges are cancelled before the first join, so the threads wind down side by side instead
// of one after another.
HttpClient::~HttpClient() {
    _alive->store(false);
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        workers.swap(_workers);
    }
    for (Worker& worker : workers) {
        worker.Cancel->Cancel();
    }
    for (Worker& worker : workers) {
        worker.Thread.join();
    }
}

// A worker sets Done as its last act, so these joins hardly wait, and it does not take _mutex, so
// joining under the lock cannot deadlock. Joining must precede the erase: destroying a joinable
// std::thread terminates the program.
void HttpClient::JoinFinished() {
    std::lock_guard lock(_mutex);
    for (auto it = _workers.begin(); it != _workers.end();) {
        if (it->Done->load()) {
            it->Thread.join();
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
}

int HttpClient::InFlight() const {
    std::lock_guard lock(_mutex);
    int count = 0;
    // Finished workers stay listed until the next Send, so the list's size would count too many.
    for (const Worker& worker : _workers) {
        count += worker.Done->load() ? 0 : 1;
    }
    return count;
}

void HttpClient::Send(HttpRequest request, Callback onDone) {
    JoinFinished();
    _mainThread.BeginAwaited();
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto cancel = std::make_shared<Cancellation>();
    std::thread thread([request = std::move(request), onDone = std::move(onDone), done, cancel, alive = _alive,
                        &queue = _mainThread]() mutable {
        HttpResponse response = SendBlocking(request, cancel.get());
        if (alive->load()) {
            // The flag is tested again inside the posted call, since the client may be destroyed
            // before the queue runs it.
            queue.Post([alive, onDone = std::move(onDone), response = std::move(response)]() {
                if (alive->load()) {
                    onDone(response);
                }
            });
        }
        // Comes after Post, so the answer is already queued when the wait for it ends.
        queue.EndAwaited();
        done->store(true);
    });
    std::lock_guard lock(_mutex);
    _workers.push_back(Worker{std::move(thread), std::move(done), std::move(cancel)});
}

#endif

} // namespace Engine::Net
