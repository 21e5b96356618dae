/*
 * Runs the remote config client against an HTTP server in the test process and checks the reported
 * status, the configuration it holds, its cache file and its log. A test sets the answer, builds a
 * service and lets it fetch; where the server is asked, the main-thread queue is drained until the
 * status event arrives. The answer and the received body are shared between the server's handler
 * and the test body under one mutex. Event records add up over the services of one test.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/log/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "LocalHttpServer.h"
#include "sdk/remoteconfig/ConfigDocument.h"
#include "sdk/remoteconfig/RemoteConfigService.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using namespace Sdk::RemoteConfig;

// A configuration server whose answer the test sets.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log.SetConsoleLevel(Engine::Log::Level::Off);
        // The folder carries the name of the running test and is emptied first, so a cache.json
        // from an earlier run or another test cannot be picked up by Initialize.
        _dir = std::filesystem::path(Engine::Platform::BinaryFolder()) / "test-data" / (std::string("rc-service-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _server.Server().Post("/config", [this](const httplib::Request& req, httplib::Response& res) {
            // httplib runs handlers on its own threads, so the handler and the test body take the
            // same lock around the answer and the received body.
            std::lock_guard lock(_mutex);
            _received = req.body;
            res.status = _status;
            res.set_content(_answer, "application/json");
        });
        ASSERT_TRUE(_server.IsValid());
    }

    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _answer = std::move(body);
    }
    std::string Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

    std::unique_ptr<RemoteConfigService> MakeService(std::string url) {
        auto service = std::make_unique<RemoteConfigService>(
            _log, _queue, RemoteConfigService::Options{.Url = std::move(url), .CacheFile = _dir / "cache.json"});
        // Both handlers are in place before Initialize, so an event raised during the start is
        // recorded too. They capture the fixture, which outlives the service because the test body
        // owns the returned pointer.
        service->FetchCompleted.Subscribe([this](const ConfigResponse& r) { _statuses.push_back(r.Status); }).Detach();
        service->SettingsUpdated.Subscribe([this](bool) { ++_updates; }).Detach();
        service->Initialize();
        _queue.Drain();
        return service;
    }
    ConfigRequestStatus FetchOnce(RemoteConfigService& service) {
        // The count before the fetch tells a new status from one left by an earlier fetch; without
        // it the wait would end at once on the second call. If nothing arrives, the expectation
        // fails and None is returned.
        const std::size_t before = _statuses.size();
        // ordered_json keeps insertion order, which the exact comparison of the request body in
        // the first test depends on.
        nlohmann::ordered_json app = {{"CurrentConfigID", "FirstTime"}, {"IsFirstSession", true}};
        service.FetchConfigs(nlohmann::ordered_json::object(), app);
        EXPECT_TRUE(Testing::DrainUntil(_queue, [&] { return _statuses.size() > before; }));
        return _statuses.size() > before ? _statuses.back() : ConfigRequestStatus::None;
    }

    Engine::Log _log;
    Engine::MainThreadQueue _queue;
    Testing::LocalHttpServer _server;
    std::filesystem::path _dir;
    std::mutex _mutex;
    int _status = 200;
    std::string _answer;
    std::string _received;
    std::vector<ConfigRequestStatus> _statuses;
    int _updates = 0;
};

TEST_F(RemoteConfigServiceTest, FetchSendsTheAttributesAndStoresTheAnswer) {
    Answer(200, R"({"config_id":"as-1","values":{"ConfigID":"cfg-1","WheelTurnCount":4}})");
    auto service = MakeService(_server.Url("/config"));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(FetchOnce(*service), ConfigRequestStatus::Success);
    EXPECT_EQ(Received(),
              R"({"userAttributes":{},"appAttributes":{"CurrentConfigID":"FirstTime","IsFirstSession":true}})");
    EXPECT_EQ(_updates, 1);
    EXPECT_EQ(service->AppConfig().AssignmentId(), "as-1");
    EXPECT_EQ(service->AppConfig().GetInt("WheelTurnCount", 0), 4);

    // The next start reads it back as the cached configuration.
    auto next = MakeService("");
    // This service has no URL to fetch from, so the values come from the cache.json that the first
    // service wrote.
    EXPECT_EQ(next->AppConfig().AssignmentId(), "as-1");
    EXPECT_EQ(next->AppConfig().GetString("ConfigID", ""), "cfg-1");
    EXPECT_FALSE(std::filesystem::exists(_dir / "cache.json.tmp"));
}

TEST_F(RemoteConfigServiceTest, BadAnswersFailAndKeepTheLastGoodConfiguration) {
    Answer(200, R"({"config_id":"good","values":{"A":1}})");
    auto service = MakeService(_server.Url("/config"));
    ASSERT_EQ(FetchOnce(*service), ConfigRequestStatus::Success);

    struct Case {
        const char* Name;
        int Status;
        std::string Body;
        const char* Warning;
    };
    // The 500 answer carries both config_id and values, so its rejection has to come from the
    // status. The other cases arrive with 200 and fail on their content.
    const Case cases[] = {
        {"server error", 500, R"({"config_id":"x","values":{}})", "server answered status 500"},
        {"not json", 200, "{\"config_id\": ", "syntax error"},
        {"no values", 200, R"({"config_id":"x"})", "\"values\" is missing"},
        {"nested value", 200, R"({"config_id":"x","values":{"A":[1]}})", "key \"A\" is not a string"},
        {"not utf-8", 200, "{\"config_id\":\"\xff\",\"values\":{}}", "remote config answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Answer(c.Status, c.Body);
        Engine::LogCapture capture(_log);
        EXPECT_EQ(FetchOnce(*service), ConfigRequestStatus::Failed);
        EXPECT_TRUE(capture.ContainsText(c.Warning));
        EXPECT_EQ(service->AppConfig().AssignmentId(), "good");
        EXPECT_EQ(service->AppConfig().GetInt("A", 0), 1);
    }
    // The one update is the good fetch; the five failures add none.
    EXPECT_EQ(_updates, 1);
}

TEST_F(RemoteConfigServiceTest, LocalValuesAnswerAsAFetchWouldAndWinOverTheUrl) {
    // Built by hand because MakeService has no way to pass LocalValues. The URL is set as well, so
    // an empty received body shows that the local values took its place.
    auto service = std::make_unique<RemoteConfigService>(
        _log, _queue,
        RemoteConfigService::Options{.Url = _server.Url("/config"),
                                     .LocalValues = {{"LevelOrder", "\"Ba\",\"Aa\""}, {"WheelTurnCount", "2"}}});
    service->FetchCompleted.Subscribe([this](const ConfigResponse& r) { _statuses.push_back(r.Status); }).Detach();
    service->Initialize();
    _queue.Drain();
    EXPECT_EQ(FetchOnce(*service), ConfigRequestStatus::Success);
    EXPECT_TRUE(Received().empty()) << "the server is not asked";
    EXPECT_EQ(service->AppConfig().AssignmentId(), "local");
    EXPECT_EQ(service->AppConfig().GetInt("WheelTurnCount", 0), 2);
    EXPECT_EQ(service->AppConfig().GetString("LevelOrder", ""), "\"Ba\",\"Aa\"");
}

TEST_F(RemoteConfigServiceTest, NoSourceFailsAtOnceAndADamagedCacheIsDiscarded) {
    // The temporary stream closes at the end of this statement, so the broken text is written out
    // before the service starts.
    std::ofstream(_dir / "cache.json") << "{\"config_id\": 3";
    // Begins before the service is made, because the discard is logged during the start.
    Engine::LogCapture capture(_log);
    auto service = MakeService("");
    EXPECT_TRUE(capture.ContainsText("cached configuration discarded"));
    EXPECT_FALSE(std::filesystem::exists(_dir / "cache.json"));
    EXPECT_TRUE(service->AppConfig().AssignmentId().empty());

    // Nothing is asked, so the answer needs no later frame.
    service->FetchConfigs({}, {});
    EXPECT_EQ(_statuses, std::vector<ConfigRequestStatus>{ConfigRequestStatus::Failed});
    EXPECT_EQ(_queue.Drain(), 0) << "nothing left to deliver";
    // The start fetch, the session's fetch and the retries all fail alike;
    // the log says so once.
    for (int i = 0; i < 6; ++i) {
        service->FetchConfigs({}, {});
    }
    // One fetch above and six in the loop make seven results, each delivered inside its call
    // without a drain.
    EXPECT_EQ(_statuses.size(), 7u);
    int said = 0;
    for (const Engine::Log::Entry& entry : capture.Entries()) {
        said += entry.Message.find("no configuration source is set") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
}

TEST_F(RemoteConfigServiceTest, AGarbageAnswerIsQuotedWithItsBytesEscaped) {
    auto service = MakeService(_server.Url("/config"));
    Answer(200, "{\"a\xff\xfe\x1b[2J\x07\": 1}");
    Engine::LogCapture capture(_log);
    EXPECT_EQ(FetchOnce(*service), ConfigRequestStatus::Failed);
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string& message = capture.Entries()[0].Message;
    for (const char c : message) {
        // As a signed char 0xff would be -1; the cast makes it 255 for the range check and the
        // failure text. The accepted range 0x20 to 0x7e is printable ASCII.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << "raw byte " << static_cast<int>(byte) << " in: " << message;
    }
    EXPECT_NE(message.find("\\xff"), std::string::npos) << message;
}

TEST_F(RemoteConfigServiceTest, ACacheOutOfReachMeansNoCacheNotACrash) {
    // A name over 255 bytes fails every file call, as a folder without
    // search permission does for an ordinary user.
    const std::filesystem::path unreachable = _dir / std::string(300, 'a') / "cache.json";
    RemoteConfigService service(_log, _queue, RemoteConfigService::Options{.Url = "", .CacheFile = unreachable});
    service.Initialize();
    _queue.Drain();
    EXPECT_TRUE(service.AppConfig().AssignmentId().empty());
}

} // namespace
