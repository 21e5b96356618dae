/*
 * Runs the HTTP client against a local server and checks what comes back for good, failed,
 * cancelled and abandoned requests. Answers to Send arrive through a main-thread queue, so the
 * tests drain that queue until the answer shows up, while SendBlocking hands its answer back to
 * the calling thread. A failure without an HTTP status shows as Status 0 with a text in Error. The
 * last test parses URLs and needs no network.
 */
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;

// Each test gets its own server, queue and client, with the routes registered before the test body
// sends anything.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& server = _server.Server();
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins the header and the body with a colon, so one string proves that both arrived.
            res.set_content(req.get_header_value("X-Probe") + ":" + req.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // 300 ms is well over the 50 ms read timeout that one test sets, and leaves another
            // test time to destroy its client before the answer comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Never answers, until the test lets it go (at the latest in TearDown).
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Tells the test that the request has reached the server, so that it can cancel an
            // exchange which is really waiting.
            _hanging = true;
            // The 20 second limit ends the handler even if the release flag is not set, so a
            // broken test cannot hold a server thread for ever.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!_release && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            res.set_content("too late", "text/plain");
        });
        ASSERT_TRUE(_server.IsValid());
    }
    // Lets a waiting /hang handler return before the server is destroyed. gtest calls TearDown
    // even when a fatal assertion ended the test body early.
    void TearDown() override { _release = true; }

    // Sends through the client and waits (bounded) for the main-thread answer.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        std::thread::id answeredOn;
        // The callback notes its thread along with the response, because delivery on the main
        // thread is part of what is checked.
        _client.Send(std::move(request), [&](const HttpResponse& response) {
            answer = response;
            answeredOn = std::this_thread::get_id();
        });
        // Even if the server has answered by now, the callback cannot have run, since nothing has
        // drained the queue yet.
        EXPECT_FALSE(answer.has_value()) << "answers wait for the main thread";
        EXPECT_TRUE(Testing::DrainUntil(_queue, [&] { return answer.has_value(); }));
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        return answer.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order: the client goes before the queue it refers to, and
    // the server before the two flags its /hang handler uses. The flags are atomic because the
    // handler and the test touch them from different threads.
    std::atomic<bool> _hanging{false};
    std::atomic<bool> _release{false};
    Testing::LocalHttpServer _server;
    Engine::MainThreadQueue _queue;
    HttpClient _client{_queue};
};

TEST_F(HttpClientTest, PostsBodyAndHeadersAndDeliversOnTheMainThread) {
    const HttpResponse response = Exchange({.Verb = HttpRequest::Method::Post,
                                            .Url = _server.Url("/echo"),
                                            .Headers = {{"X-Probe", "p1"}},
                                            .Body = "{\"a\":1}"});
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "p1:{\"a\":1}");
}

TEST_F(HttpClientTest, FailuresCarryAStatusOrAReason) {
    // Status 0 stands for a request that got no usable answer, and Fragment must then appear in
    // Error. With another status Fragment is not looked at.
    struct Case {
        const char* Name;
        HttpRequest Request;
        int Status;
        const char* Fragment;
    };
    // A limit is set just where a row tests it: a 300 ms answer against a 50 ms read timeout, 5000
    // bytes against a maximum of 1000.
    const Case cases[] = {
        {"bad status", {.Url = _server.Url("/missing")}, 404, ""},
        {"read timeout", {.Url = _server.Url("/slow"), .ReadTimeoutSeconds = 0.05}, 0, "timed out"},
        {"too large", {.Url = _server.Url("/big"), .MaxResponseBytes = 1000}, 0, "larger than 1000 bytes"},
        {"bad url", {.Url = "ftp://127.0.0.1/x"}, 0, "scheme must be http or https"},
        {"nobody listening", {.Url = "http://127.0.0.1:1/", .ConnectTimeoutSeconds = 0.5}, 0, "could not connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const HttpResponse response = Exchange(c.Request);
        EXPECT_EQ(response.Status, c.Status);
        EXPECT_FALSE(response.IsSuccess());
        if (c.Status == 0) {
            EXPECT_FALSE(response.Error.empty());
            EXPECT_NE(response.Error.find(c.Fragment), std::string::npos) << response.Error;
        }
    }
}

// A peer that takes the request and closes without a word.
TEST_F(HttpClientTest, APeerThatHangsUpIsAClosedConnectionNotATimeout) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The port stays 0 in the zeroed struct, so bind picks a free one. getsockname then writes the
    // chosen port back for the URL below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::thread peer([listener] {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection >= 0) {
            char buffer[512];
            // The request is read before the close, because closing a socket with unread data can
            // send a reset instead of an orderly end.
            [[maybe_unused]] const auto got = ::recv(connection, buffer, sizeof(buffer), 0);
            ::close(connection);
        }
    });
    // The 10 second timeout is far longer than the hang-up takes, so a timeout cannot be mistaken
    // for it.
    const HttpResponse response =
        Exchange({.Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", .ReadTimeoutSeconds = 10.0});
    peer.join();
    ::close(listener);
    EXPECT_EQ(response.Status, 0);
    EXPECT_EQ(response.Error, "connection closed");
}

TEST_F(HttpClientTest, AHungExchangeCanBeCutShortFromAnotherThread) {
    HttpClient::Cancellation cancellation;
    HttpResponse response;
    std::thread worker([&] {
        response = HttpClient::SendBlocking({.Url = _server.Url("/hang"), .ReadTimeoutSeconds = 30.0}, &cancellation);
    });
    // Waits until the handler has the request, so the cancel hits an exchange already under way.
    ASSERT_TRUE(Testing::DrainUntil(_queue, [this] { return _hanging.load(); }));
    cancellation.Cancel();
    // The join also makes the worker's write to the response visible to the checks that follow.
    worker.join();
    EXPECT_EQ(response.Status, 0);
    EXPECT_EQ(response.Error, "cancelled");
    // Cancelled before it starts, nothing is sent at all.
    _hanging = false;
    // A cancellation stays set, so a second exchange given the same object ends at once. The flag
    // cleared above would turn true if the server had seen the request.
    EXPECT_EQ(HttpClient::SendBlocking({.Url = _server.Url("/hang")}, &cancellation).Error, "cancelled");
    EXPECT_FALSE(_hanging);
}

TEST_F(HttpClientTest, AnswersAfterTheClientIsGoneAreDropped) {
    Engine::MainThreadQueue queue;
    bool called = false;
    {
        // The client must go while its request is in flight, and /slow takes 300 ms to answer. The
        // queue stands outside the block and outlives it.
        HttpClient client(queue);
        client.Send({.Url = _server.Url("/slow")}, [&](const HttpResponse&) { called = true; });
        EXPECT_EQ(queue.AwaitedCount(), 1) << "a headless run waits for it";
    }
    // The destroyed client must take its request off the count, or a run waiting for 0 would not
    // end.
    EXPECT_EQ(queue.AwaitedCount(), 0);
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST(UrlTest, ParsesOriginsAndTargets) {
    // The query string stays part of Target, since it is sent along with the path.
    const auto url = Engine::Net::ParseUrl("https://example.test:8443/api/v1/ad?api_key=k");
    ASSERT_TRUE(url.IsOk());
    EXPECT_EQ(url.Value().Host, "example.test");
    EXPECT_EQ(url.Value().Port, 8443);
    EXPECT_EQ(url.Value().Target, "/api/v1/ad?api_key=k");
    // Without a path the target becomes "/", and without a port http gives 80.
    EXPECT_EQ(Engine::Net::ParseUrl("http://h").Value().Target, "/");
    EXPECT_EQ(Engine::Net::ParseUrl("http://h").Value().Port, 80);
    // Each address breaks one rule: no scheme, no host, port 0, a port above 65535, and user
    // information before the host.
    for (const char* bad : {"h/x", "http://:80/", "http://h:0/", "http://h:99999/", "http://u@h/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Engine::Net::ParseUrl(bad).IsOk());
    }
}

} // namespace
