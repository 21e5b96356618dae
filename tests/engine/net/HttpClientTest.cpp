/*
 * Runs the HTTP client against a local server and checks what reaches the caller for good, failed
 * and abandoned requests. The fixture registers the routes, and its exchange helper turns the
 * asynchronous send into a blocking call by draining the main-thread queue until the callback has
 * run. The test for a destroyed client uses its own queue and client, so that it can end the
 * client while a request is pending. URL parsing is checked apart, without a server.
 */
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "LocalHttpServer.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& server = _server.Server();
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Probe") + ":" + req.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // The 300 ms delay outlasts the 0.05 s read timeout of one failure case, and keeps a
            // request pending while another test destroys its client.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        ASSERT_TRUE(_server.IsValid());
    }

    // Sends through the client and waits (bounded) for the main-thread answer.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        std::thread::id answeredOn;
        _client.Send(std::move(request), [&](const HttpResponse& response) {
            answer = response;
            answeredOn = std::this_thread::get_id();
        });
        // The callback may run only from a drain on this thread, so there is no answer yet even if
        // the transfer has already finished.
        EXPECT_FALSE(answer.has_value()) << "answers wait for the main thread";
        EXPECT_TRUE(Testing::DrainUntil(_queue, [&] { return answer.has_value(); }));
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        // If the bounded wait ran out, a default response is returned, so the caller's checks
        // still run instead of an empty optional being read.
        return answer.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order: the client goes first, while the queue it was built
    // with and the server still exist.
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
    // Status is the HTTP status, or 0 when no usable response came back. Fragment is looked up in
    // the error text only for rows with status 0; the 404 row is judged by its status and lack of
    // success.
    struct Case {
        const char* Name;
        HttpRequest Request;
        int Status;
        const char* Fragment;
    };
    const Case cases[] = {
        {"bad status", {.Url = _server.Url("/missing")}, 404, ""},
        {"read timeout", {.Url = _server.Url("/slow"), .ReadTimeoutSeconds = 0.05}, 0, ""},
        {"too large", {.Url = _server.Url("/big"), .MaxResponseBytes = 1000}, 0, "larger than 1000 bytes"},
        {"bad url", {.Url = "ftp://127.0.0.1/x"}, 0, "scheme must be http or https"},
        {"nobody listening", {.Url = "http://127.0.0.1:1/", .ConnectTimeoutSeconds = 0.5}, 0, ""},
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

TEST_F(HttpClientTest, AnswersAfterTheClientIsGoneAreDropped) {
    Engine::MainThreadQueue queue;
    bool called = false;
    {
        // The inner scope ends the client while the slow route is still sleeping. Its destructor
        // must also take the request off the queue's awaited count, from 1 to 0, or a run that
        // waits for that count would hang.
        HttpClient client(queue);
        client.Send({.Url = _server.Url("/slow")}, [&](const HttpResponse&) { called = true; });
        EXPECT_EQ(queue.AwaitedCount(), 1) << "a headless run waits for it";
    }
    EXPECT_EQ(queue.AwaitedCount(), 0);
    // Draining shows that no callback was left behind in the queue; one that ran here would set
    // the flag.
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST(UrlTest, ParsesOriginsAndTargets) {
    const auto url = Engine::Net::ParseUrl("https://example.test:8443/api/v1/ad?api_key=k");
    ASSERT_TRUE(url.IsOk());
    EXPECT_EQ(url.Value().Host, "example.test");
    EXPECT_EQ(url.Value().Port, 8443);
    EXPECT_EQ(url.Value().Target, "/api/v1/ad?api_key=k");
    // A missing path becomes "/", and a missing port becomes 80 for http.
    EXPECT_EQ(Engine::Net::ParseUrl("http://h").Value().Target, "/");
    EXPECT_EQ(Engine::Net::ParseUrl("http://h").Value().Port, 80);
    // In order: no scheme, no host, port 0, a port above 65535, and user info before the host.
    for (const char* bad : {"h/x", "http://:80/", "http://h:0/", "http://h:99999/", "http://u@h/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Engine::Net::ParseUrl(bad).IsOk());
    }
}

} // namespace
