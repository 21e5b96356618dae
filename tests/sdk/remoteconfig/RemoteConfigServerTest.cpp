/*
 * Runs the development config server on a thread of its own and talks to it over local HTTP,
 * through the game's config service or a plain client. The config file is the input: tests rewrite
 * it and fetch again to see what the game ends up with. Fetch results come back through the main
 * thread queue, so the test has to drain that queue to see them, while the server's log lines
 * arrive from its thread and are guarded by a mutex.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/log/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "LocalHttpServer.h"
#include "sdk/remoteconfig/RemoteConfigServer.h"
#include "sdk/remoteconfig/RemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace Sdk::RemoteConfig;

// The development server, in process, answering the game's own service.
class RemoteConfigServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log.SetConsoleLevel(Engine::Log::Level::Off);
        // Each test gets a folder named after itself, emptied first, so files of an earlier run
        // can't leak in.
        _dir = std::filesystem::path(Engine::Platform::BinaryFolder()) / "test-data" /
               (std::string("rc-server-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        WriteDocument(R"({"config_id":"a","values":{"ConfigID":"one"}})");
    }
    // Run has to return before the thread can be joined, so Stop comes first. Skipping the join
    // would end the program, as destroying a joinable thread calls terminate. A test that never
    // started a server has nothing to stop.
    void TearDown() override {
        if (_server) {
            _server->Stop();
            _thread.join();
        }
    }
    void WriteDocument(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the time set next is not
        // overwritten by a late flush. The first write is stamped 1 s ahead of now, the second 2
        // s, and so on, which keeps quick rewrites apart.
        std::ofstream(_dir / "config.json") << text;
        // The server notices changes by the file's time; make each one visible.
        std::filesystem::last_write_time(_dir / "config.json",
                                         std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++_writes));
    }
    // The order matters: binding yields the port, the thread then serves it, and the service is
    // made once the server is running. The first failFirst config requests are answered with an
    // error.
    void StartServer(int failFirst) {
        _server = std::make_unique<RemoteConfigServer>(RemoteConfigServer::Options{
            .ConfigFile = _dir / "config.json", .FailFirst = failFirst, .LogLine = [this](const std::string& line) {
                // Called while the server handles a request, on its thread, so the list is locked
                // here and wherever a test reads it.
                std::lock_guard lock(_mutex);
                _lines.push_back(line);
            }});
        const Engine::Result<int> port = _server->Bind();
        ASSERT_TRUE(port.IsOk());
        _port = port.Value();
        _thread = std::thread([this] { _server->Run(); });
        ASSERT_TRUE(Testing::DrainUntil(_queue, [this] { return _server->IsRunning(); }));
        _service = std::make_unique<RemoteConfigService>(
            _log, _queue,
            RemoteConfigService::Options{.Url = "http://127.0.0.1:" + std::to_string(port.Value()) + "/",
                                         .TimeoutSeconds = 2.0});
        _service->FetchCompleted.Subscribe([this](const ConfigResponse& r) { _statuses.push_back(r.Status); }).Detach();
    }
    // Sends one request and waits until one more status has been recorded than before. If none
    // comes in time, the expectation fails and None is returned, so the caller never mistakes an
    // older status for the new one.
    ConfigRequestStatus Fetch() {
        const std::size_t before = _statuses.size();
        _service->FetchConfigs(nlohmann::ordered_json::object(), {{"CurrentConfigID", "FirstTime"}});
        EXPECT_TRUE(Testing::DrainUntil(_queue, [&] { return _statuses.size() > before; }));
        return _statuses.size() > before ? _statuses.back() : ConfigRequestStatus::None;
    }

    Engine::Log _log;
    Engine::MainThreadQueue _queue;
    std::filesystem::path _dir;
    int _writes = 0;
    int _port = 0;
    std::unique_ptr<RemoteConfigServer> _server;
    std::thread _thread;
    std::unique_ptr<RemoteConfigService> _service;
    std::vector<ConfigRequestStatus> _statuses;
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

TEST_F(RemoteConfigServerTest, ServesTheFileAsItChangesAndFailsOnRequest) {
    // Two failures are ordered, so the third request is the first to get the file's values.
    StartServer(2);
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Failed);
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Failed);
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Success);
    EXPECT_EQ(_service->AppConfig().GetString("ConfigID", ""), "one");

    WriteDocument(R"({"config_id":"b","values":{"ConfigID":"two"}})");
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Success);
    EXPECT_EQ(_service->AppConfig().GetString("ConfigID", ""), "two");

    // A broken file is refused whole; the game keeps what it had.
    WriteDocument(R"({"config_id":"c","values":{"ConfigID":["x"]}})");
    // The value of ConfigID is an array here, which is not accepted, and the earlier "two" must
    // survive the failed fetch.
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Failed);
    EXPECT_EQ(_service->AppConfig().GetString("ConfigID", ""), "two");

    std::lock_guard lock(_mutex);
    // Five fetches were made, so at least five lines are expected; the first belongs to a request
    // that was made to fail.
    ASSERT_GE(_lines.size(), 5u);
    EXPECT_EQ(_lines[0], R"(POST / 500 {"userAttributes":{},"appAttributes":{"CurrentConfigID":"FirstTime"}})");
}

// A page on another port may read the settings: the preflight of its JSON
// POST is allowed, and so is the answer, failed or not.
TEST_F(RemoteConfigServerTest, AnswersAllowPagesOfAnyOrigin) {
    // One failure is ordered. The preflight gets its 204 without using it up, so the first POST
    // below still receives the 500 and the second the 200.
    StartServer(1);
    httplib::Client client("127.0.0.1", _port);
    const httplib::Headers fromPage{{"Origin", "http://127.0.0.1:8000"}};
    httplib::Request preflight;
    preflight.method = "OPTIONS";
    preflight.path = "/";
    preflight.headers = {{"Origin", "http://127.0.0.1:8000"}, {"Access-Control-Request-Method", "POST"},
                         {"Access-Control-Request-Headers", "content-type"}};
    auto allowed = client.send(preflight);
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->status, 204);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_NE(allowed->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Headers"), "Content-Type");

    for (const int status : {500, 200}) {
        SCOPED_TRACE(status);
        auto answer = client.Post("/", fromPage, "{}", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "*");
    }
}

TEST_F(RemoteConfigServerTest, AnswerLaterThanTheClientWaitsIsAFailure) {
    StartServer(0);
    // Replaces the service from StartServer, which waits 2 s, with one that gives up after 0.1 s.
    // The status handler was attached to the old service, so it is subscribed again.
    _service = std::make_unique<RemoteConfigService>(
        _log, _queue,
        RemoteConfigService::Options{.Url = "http://127.0.0.1:" + std::to_string(_port) + "/", .TimeoutSeconds = 0.1});
    _service->FetchCompleted.Subscribe([this](const ConfigResponse& r) { _statuses.push_back(r.Status); }).Detach();

    httplib::Client control("127.0.0.1", _port);
    // The server is told to hold its answers for 0.4 s, four times what the client waits.
    auto slow = control.Post("/control", R"({"delay_seconds": 0.4})", "application/json");
    ASSERT_TRUE(slow && slow->status == 200);
    Engine::LogCapture capture(_log);
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Failed);
    EXPECT_TRUE(capture.ContainsText("remote config: no answer"));

    // With the delay gone the same service succeeds, so a timeout does not spoil later fetches.
    auto quick = control.Post("/control", R"({"delay_seconds": 0})", "application/json");
    ASSERT_TRUE(quick && quick->status == 200);
    EXPECT_EQ(Fetch(), ConfigRequestStatus::Success);
}

} // namespace
