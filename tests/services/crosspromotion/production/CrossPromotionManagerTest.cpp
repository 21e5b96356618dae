/*
 * Runs the cross promotion client against a local HTTPS server and checks the whole path:
 * encrypted request, encrypted answer, icon download, cache, click report and store page. The
 * fixture owns both ends and steps simulated frames while real sockets answer, so tests wait for a
 * condition instead of a fixed number of frames. The fake service picks its answer from a mode and
 * keeps the last decrypted request and click for the tests to read. The cipher is tested first by
 * itself, because both ends depend on it.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Png.h"
#include "HeadlessFixture.h"
#include "LocalHttpServer.h"
#include "services/crosspromotion/CrossPromotionButton.h"
#include "services/crosspromotion/production/CrossPromotionManager.h"
#include "services/crosspromotion/VesperlineSecurity.h"
#include "TestCertificate.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using namespace Vesperline::TransportLayer;
using namespace Vesperline::TransportLayer::Production;
using Vesperline::Security::VesperlineSecurity;

constexpr const char* ApiKey = "KEY0123456789abcdef0123456789abc";
// Its bytes are the cipher key itself, so it must be exactly 32 characters long; the settings test
// shows that 31 are refused.
constexpr const char* ApiSecret = "0123456789abcdef0123456789abcdef";

// An empty component, needed only because Initialize takes one from the scene.
struct RoutineHost : Engine::Component {};

TEST(VesperlineSecurityTest, EnvelopeCipherMatchesAKnownVectorAndNamesItsErrors) {
    // Comparing with a fixed text works because the same text and key give the same output. A
    // change of cipher mode, padding or text encoding would break this line, and with it the
    // exchange with a service that still uses the old form.
    const auto sealed = VesperlineSecurity::EncryptStringAES("hello", ApiSecret);
    ASSERT_TRUE(sealed.IsOk());
    EXPECT_EQ(sealed.Value(), "UQdw44JDqzsxYpkSCwXDIA==");
    EXPECT_EQ(VesperlineSecurity::DecryptStringAES(sealed.Value(), ApiSecret).Value(), "hello");

    // A wrong key and text that is not Base64 give the same message, while an empty argument is
    // reported by its parameter name. A key of the wrong length is reported with its size, here 5
    // for "short".
    const std::pair<Engine::Result<std::string>, const char*> failures[] = {
        {VesperlineSecurity::DecryptStringAES(sealed.Value(), "fedcba9876543210fedcba9876543210"), "Wrong Decryption Key"},
        {VesperlineSecurity::DecryptStringAES("not base64!", ApiSecret), "Wrong Decryption Key"},
        {VesperlineSecurity::DecryptStringAES("", ApiSecret), "cipherText"},
        {VesperlineSecurity::EncryptStringAES("", ApiSecret), "plainText"},
        {VesperlineSecurity::EncryptStringAES("x", ""), "key"},
        {VesperlineSecurity::EncryptStringAES("x", "short"), "aes encrypt: key is 5 bytes, not 32"},
    };
    for (const auto& [result, message] : failures) {
        SCOPED_TRACE(message);
        // Stops before the error message of a successful result would be read.
        ASSERT_FALSE(result.IsOk());
        EXPECT_EQ(result.ErrorMessage(), message);
    }
}

// The studio's service as the client sees it, over HTTPS on 127.0.0.1.
class FakePromotionService {
public:
    // The mode shapes the answer to the ad request, except BadPng, which sends a normal fill and
    // spoils the icon download instead.
    enum class Mode { Fill, NoFill, ServerError, BadEnvelope, WrongSecret, Slow, BadPng };

    // The handlers capture this and run on the server's threads, so they share state with the test
    // only through atomics or under the mutex.
    explicit FakePromotionService(const Testing::TestCertificate& cert)
        : _server(cert.CertFile.string(), cert.KeyFile.string()) {
        auto& server = _server.Server();
        server.Post("/api/v1/ad", [this](const httplib::Request& req, httplib::Response& res) { OnRequest(req, res); });
        server.Post("/api/v1/action", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            ++Clicks;
            LastClick = Open(req.body);
            res.set_content(Seal(R"({"status":"OK","req_id":"r-1"})"), "application/json");
        });
        server.Get("/img/icon_1.png", [this](const httplib::Request&, httplib::Response& res) {
            ++Downloads;
            if (_mode == Mode::BadPng) {
                // Begins with the real PNG signature, so a check of the first bytes alone would
                // accept it; only decoding finds the damage.
                res.set_content("\x89PNG\r\n\x1a\n garbage", "image/png");
                return;
            }
            // 64 bytes are 4 x 4 pixels with four bytes each.
            Engine::Crypto::Image icon{.Width = 4, .Height = 4, .Pixels = Engine::Crypto::Bytes(64, 180)};
            const auto png = Engine::Crypto::Png::Encode(icon).Value();
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
    }

    std::string BaseUrl() const { return _server.Url(""); }
    void SetMode(Mode mode) { _mode = mode; }
    // Returns a copy made under the lock, as a handler may replace the text at any time.
    std::string LastRequestText() {
        std::lock_guard lock(_mutex);
        return LastRequest;
    }
    std::string LastClickText() {
        std::lock_guard lock(_mutex);
        return LastClick;
    }

    // Atomic so that a test can read the counters without the mutex while handlers raise them.
    std::atomic<int> Requests{0};
    std::atomic<int> Clicks{0};
    std::atomic<int> Downloads{0};

private:
    // Encrypts the JSON and wraps it in the envelope the client expects. The secret can be
    // replaced so that one mode can seal with a key the client does not have.
    static std::string Seal(const std::string& json, const char* secret = ApiSecret) {
        return Data{VesperlineSecurity::EncryptStringAES(json, secret).Value()}.ToText();
    }
    // Turns a failure into a marker text instead of an error, so a bad body shows up when the test
    // parses what was recorded.
    static std::string Open(const std::string& body) {
        const auto envelope = Data::Parse(body);
        return envelope ? VesperlineSecurity::DecryptStringAES(envelope.Value().data, ApiSecret).ValueOr("<bad>")
                        : "<bad envelope>";
    }

    void OnRequest(const httplib::Request& req, httplib::Response& res) {
        // Counted before the check below, so a refused request still shows in the total.
        ++Requests;
        // The content type is compared as a whole; an added charset would already lead to 401.
        if (req.get_param_value("api_key") != ApiKey || req.get_header_value("Content-Type") != "application/json") {
            res.status = 401;
            return;
        }
        {
            // Held only for the copy, so the slow mode does not block a test that reads the last
            // request.
            std::lock_guard lock(_mutex);
            LastRequest = Open(req.body);
        }
        // The icon address points back at this server. The campaign id, the file name icon_1 and
        // the version v2 together form the cache key that the cache test looks up.
        const std::string fill =
            R"({"status":"FILL","req_id":"r-1","project":{"store_url":"https://store.test/app?id=promo","bundle_id":"com.promo"},)"
            R"("campaign":{"id":"camp-1","version":"v2","image_url":")" +
            _server.Url("/img/icon_1.png") + R"("},"strategy":{"id":"st-1","version":"3"}})";
        switch (_mode.load()) {
        case Mode::Fill:
        case Mode::BadPng: res.set_content(Seal(fill), "application/json"); break;
        case Mode::NoFill: res.set_content(Seal(R"({"status":"NO_FILL","req_id":"r-1"})"), "application/json"); break;
        case Mode::ServerError:
            res.status = 500;
            // Sent unsealed: the client takes the code and message for its log line from the plain
            // body of a 500 answer.
            res.set_content(R"({"status":"ERROR","req_id":"","code":"E42","message":"backend down"})", "application/json");
            break;
        // Valid JSON, but "data" is a number where a string is required, so it fails before any
        // decryption.
        case Mode::BadEnvelope: res.set_content(R"({"data": 17})", "application/json"); break;
        case Mode::WrongSecret:
            res.set_content(Seal(fill, "fedcba9876543210fedcba9876543210"), "application/json");
            break;
        case Mode::Slow:
            // Longer than the 0.15 second timeout the test sets for this mode, so the client gives
            // up first.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            res.set_content(Seal(fill), "application/json");
            break;
        }
    }

    Testing::LocalHttpServer _server;
    std::atomic<Mode> _mode{Mode::Fill};
    std::mutex _mutex;
    std::string LastRequest;
    std::string LastClick;
};

class CrossPromotionManagerTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Each test gets a folder named after itself, so tests running at the same time do not
        // overwrite each other's certificate.
        _cert = Testing::TestCertificate::Create(std::filesystem::path(Engine::Platform::BinaryFolder()) / "test-data" / (std::string("crosspromo-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        _service = std::make_unique<FakePromotionService>(_cert);
        // Gives the request timestamp a known lower bound.
        Ctx().Clock().SetManual(Engine::DateTime::FromCivil(2026, 5, 1, 8, 0, 0));
        _host = &GetScene().CreateObject("TransportLayer").AddComponent<RoutineHost>();
        StartManager();
    }
    // The order matters: subscriptions go before the manager they listen to, the manager before
    // the base fixture is torn down, and the server last, when no client is left to call it.
    void TearDown() override {
        _subscriptions.clear();
        _manager.reset();
        HeadlessFixture::TearDown();
        _service.reset();
    }

    // Also used in the middle of a test to act as a later run of the app: the manager is new, but
    // the store in the context stays. The recorded loads, failures and opened addresses are not
    // cleared.
    void StartManager() {
        _subscriptions.clear();
        _manager = std::make_unique<CrossPromotionManager>();
        // Records the address instead of opening it, which lets tests count the store pages.
        _manager->SetUrlOpener([this](const std::string& url) { _opened.push_back(url); });
        ASSERT_TRUE(_manager->Initialize(*_host, Config()).IsOk());
        _subscriptions.push_back(_manager->OnCrossPromotionLoaded().Subscribe(
            [this](const CrossPromotionTexture& t) { _loaded.push_back(t); }));
        _subscriptions.push_back(_manager->OnCrossPromotionFailed().Subscribe([this] { ++_failed; }));
    }
    // The service's own certificate is the one to trust, and build 41 is expected again as
    // app_build in the request.
    CrossPromotionConfig Config() const {
        return {.API_KEY = ApiKey, .API_SECRET = ApiSecret, .BUILD = 41, .BaseUrl = _service->BaseUrl(),
                .CaCertFile = _cert.CertFile};
    }
    // Frames on the simulated clock while real sockets answer, bounded in wall time.
    template <typename Predicate>
    bool StepUntilAnswered(Predicate&& condition, double maxSeconds = 10.0) {
        // Uses the steady clock, because the simulated one moves only with the frames stepped here
        // and could not limit the real wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            StepFrames(1);
            // Gives the server and network threads time to work; without it the loop would run
            // through simulated time far ahead of the answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Requests a promotion and steps until the outcome is known.
    template <typename Predicate>
    void RequestAndWait(int session, Predicate&& outcome) {
        _manager->HandleAdvertisingIdentifierCallback("adid-1", true, "");
        _manager->RequestAd(session);
        // A failed ASSERT leaves only this helper, not the test, which is why callers check the
        // loaded state again.
        ASSERT_TRUE(StepUntilAnswered(outcome));
        // A few more frames let a late effect, such as an unwanted load, appear before the caller
        // checks.
        StepFrames(3);
    }
    void RequestAndWait(int session) {
        RequestAndWait(session, [this] { return _manager->IsAdLoaded(); });
    }

    Testing::TestCertificate _cert;
    std::unique_ptr<FakePromotionService> _service;
    // Owned by the scene, so it is never deleted here.
    RoutineHost* _host = nullptr;
    std::unique_ptr<CrossPromotionManager> _manager;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<CrossPromotionTexture> _loaded;
    std::vector<std::string> _opened;
    int _failed = 0;
};

TEST_F(CrossPromotionManagerTest, InitializeRefusesBadSettings) {
    struct Case {
        const char* Name;
        std::string Key;
        std::string Secret;
        std::string Url;
        const char* Message;
    };
    // Each row breaks one setting and keeps the others valid, so the message can come only from
    // that one. substr(1) drops the first character and leaves 31.
    const Case cases[] = {
        {"empty key", "", ApiSecret, "https://x", "Crosspromo - Check your api key"},
        {"31-character secret", ApiKey, std::string(ApiSecret).substr(1), "https://x", "Crosspromo - Check your api secret"},
        {"plain http", ApiKey, ApiSecret, "http://x", "Crosspromo - Check your service address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A manager of its own, so the fixture's working one keeps its settings.
        CrossPromotionManager manager;
        Engine::LogCapture capture(Ctx().GetLog());
        const Engine::Status status =
            manager.Initialize(*_host, {.API_KEY = c.Key, .API_SECRET = c.Secret, .BaseUrl = c.Url});
        ASSERT_FALSE(status.IsOk());
        EXPECT_EQ(status.ErrorMessage(), c.Message);
        EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, c.Message));
        // The secret must never reach the log, not even when settings are refused.
        EXPECT_FALSE(capture.ContainsText(ApiSecret));
    }
}

TEST_F(CrossPromotionManagerTest, FillLoadsTheIconAfterTheIdentifierAndTheNetwork) {
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::NotReachable);
    // Asked for before either condition holds. The identifier follows five frames later and the
    // network last, so the request has to be kept waiting rather than dropped.
    _manager->RequestAd(3);
    StepFrames(5);
    _manager->HandleAdvertisingIdentifierCallback("adid-1", true, "");
    StepFrames(5);
    EXPECT_EQ(_service->Requests, 0) << "no request before the network is reachable";

    // The kind of network chosen here is what the request later reports as "carrier".
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(StepUntilAnswered([&] { return !_loaded.empty(); }));
    ASSERT_TRUE(_loaded[0]);
    EXPECT_EQ(_loaded[0]->Width, 4);
    EXPECT_TRUE(_manager->IsAdLoaded());
    EXPECT_TRUE(_manager->IsAdShowed());
    EXPECT_EQ(_failed, 0);

    // The ordered JSON type keeps keys as they were sent; the default one sorts them, and the
    // checks of key order below would mean nothing.
    const auto request = nlohmann::ordered_json::parse(_service->LastRequestText());
    std::vector<std::string> metaKeys;
    for (const auto& [key, value] : request["meta"].items()) {
        metaKeys.push_back(key);
    }
    EXPECT_EQ(metaKeys, (std::vector<std::string>{"udid", "platform", "advertising_id", "bundle_id", "session_id",
                                                   "sdk_version", "os_version", "device", "connection_type",
                                                   "app_version", "app_build", "engine_version", "client_ts"}));
    EXPECT_EQ(request.begin().key(), "type");
    EXPECT_EQ(request["type"], "REQUEST");
    EXPECT_EQ(request["placement"]["placement_type"], "CENTER_LEFT");
    EXPECT_EQ(request["meta"]["advertising_id"], "adid-1");
    EXPECT_EQ(request["meta"]["session_id"], 3);
    EXPECT_EQ(request["meta"]["connection_type"], "carrier");
    EXPECT_EQ(request["meta"]["platform"], "Android");
    EXPECT_EQ(request["meta"]["app_build"], 41);
    const std::int64_t sentAt = request["meta"]["client_ts"];
    // A range, not one value: the number of frames stepped, and so the simulated time, depends on
    // how fast the sockets answer.
    EXPECT_GE(sentAt, Engine::DateTime::FromCivil(2026, 5, 1, 8, 0, 0).UnixMilliseconds());
    EXPECT_LE(sentAt, Ctx().Clock().Now().UnixMilliseconds());
}

TEST_F(CrossPromotionManagerTest, AnswersWithoutAPromotionLeaveNothingLoaded) {
    struct Case {
        const char* Name;
        FakePromotionService::Mode Mode;
        const char* Logged;
        int Failed;
    };
    using Mode = FakePromotionService::Mode;
    // Only the bad icon raises the failed event, because a promotion had already been accepted
    // there. The other answers end with a log line and no event.
    const Case cases[] = {
        {"no fill", Mode::NoFill, "Crosspromo - no promotion - status NO_FILL", 0},
        {"server error", Mode::ServerError, "Crosspromo - server error 500 - E42 backend down", 0},
        {"bad envelope", Mode::BadEnvelope, "envelope: \"data\" is missing or not a string", 0},
        {"wrong secret", Mode::WrongSecret, "Crosspromo - answer rejected - Wrong Decryption Key", 0},
        {"slow", Mode::Slow, "Crosspromo - no answer - ", 0},
        {"bad png", Mode::BadPng, "cross - request texture error - png decode", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows share one manager and one service, so what the previous row recorded is cleared
        // first.
        _failed = 0;
        _loaded.clear();
        _service->SetMode(c.Mode);
        // 0.15 seconds is shorter than the service's delay of 400 ms; the other rows get ample
        // time, so they cannot fail by timeout.
        _manager->SetRequestTimeout(c.Mode == Mode::Slow ? 0.15 : 5.0);
        Engine::LogCapture capture(Ctx().GetLog());
        // These outcomes set no flag to wait for, so the log line is the signal. The capture is
        // new in each row and cannot match an earlier row's text.
        RequestAndWait(1, [&] { return capture.ContainsText(c.Logged); });
        EXPECT_FALSE(_manager->IsAdLoaded());
        EXPECT_TRUE(_loaded.empty());
        EXPECT_EQ(_failed, c.Failed);
        EXPECT_TRUE(capture.ContainsText(c.Logged));
        EXPECT_FALSE(capture.ContainsText(ApiSecret));
    }
}

TEST_F(CrossPromotionManagerTest, AServerWithAnUntrustedCertificateIsNeverAsked) {
    const Testing::TestCertificate other =
        Testing::TestCertificate::Create(_cert.CertFile.parent_path() / "other");
    CrossPromotionConfig config = Config();
    // The client now trusts a certificate the server does not use, so the TLS handshake fails and
    // no handler runs. That is why the request count stays at 0.
    config.CaCertFile = other.CertFile;
    ASSERT_TRUE(_manager->Initialize(*_host, config).IsOk());
    Engine::LogCapture capture(Ctx().GetLog());
    RequestAndWait(1, [&] { return capture.ContainsText("Crosspromo - no answer - "); });
    EXPECT_EQ(_service->Requests, 0);
    EXPECT_FALSE(_manager->IsAdLoaded());
}

TEST_F(CrossPromotionManagerTest, IconComesFromTheCacheOnALaterRun) {
    RequestAndWait(1);
    ASSERT_TRUE(_manager->IsAdLoaded());
    EXPECT_EQ(_service->Downloads, 1);
    // The key joins campaign id, image name without extension, and campaign version, so a new
    // version is stored under a new key.
    const std::string cached = Ctx().Store().GetString("camp-1-icon_1-v2");
    ASSERT_FALSE(cached.empty());
    // The entry is the PNG file as Base64 text, not raw pixels.
    EXPECT_TRUE(Engine::Crypto::Png::Decode(Engine::Crypto::Base64::Decode(cached).Value()).IsOk());

    StartManager();
    RequestAndWait(2);
    ASSERT_TRUE(_manager->IsAdLoaded());
    // Still 1: the new manager found the icon in the store.
    EXPECT_EQ(_service->Downloads, 1);

    // A damaged cache entry is dropped and the icon fetched again.
    Ctx().Store().SetString("camp-1-icon_1-v2", "!!!");
    StartManager();
    RequestAndWait(3);
    EXPECT_TRUE(_manager->IsAdLoaded());
    // "!!!" is not Base64, so the entry could not be used and a second download was needed.
    EXPECT_EQ(_service->Downloads, 2);
}

TEST_F(CrossPromotionManagerTest, TwoQuickClicksSendOneReportAndOpenOneStorePage) {
    RequestAndWait(1);
    ASSERT_TRUE(_manager->IsAdLoaded());
    _manager->ShowStorePage(5);
    // No frame runs between the two clicks, so the second arrives while the first report is still
    // under way.
    _manager->ShowStorePage(5);
    ASSERT_TRUE(StepUntilAnswered([&] { return !_opened.empty(); }));
    // Leaves room for a wrong second report or page to show up before counting.
    StepFrames(5);
    EXPECT_EQ(_service->Clicks, 1);
    EXPECT_EQ(_opened, std::vector<std::string>{"https://store.test/app?id=promo"});

    const std::string click = _service->LastClickText();
    // A line break and four spaces before the key exist only in indented JSON, so this checks the
    // text itself, which parsing would hide.
    EXPECT_NE(click.find("\n    \"meta\""), std::string::npos) << "the click is sent indented";
    const auto json = nlohmann::ordered_json::parse(click);
    EXPECT_EQ(json["type"], "CLICK");
    EXPECT_EQ(json["meta"]["session_id"], 5);
    EXPECT_EQ(json["data"]["req_id"], "r-1");
    // Comparing whole objects also proves that nothing else, such as the image address, is sent
    // back.
    EXPECT_EQ(json["data"]["campaign"], (nlohmann::ordered_json{{"id", "camp-1"}, {"version", "v2"}}));
    EXPECT_EQ(json["data"]["strategy"], (nlohmann::ordered_json{{"id", "st-1"}, {"version", "3"}}));
}

TEST_F(CrossPromotionManagerTest, ButtonSlidesInWithTheIconAndResetsOnANewSession) {
    Engine::Event<int> sessionChanged;
    int session = 4;
    // Created before the promotion is requested, so it is there when the icon arrives.
    auto& button = GetScene().CreateObject("CrossButton").AddComponent<CrossPromotionButton>(
        CrossPromotionButton::Links{.Manager = _manager.get(),
                                    .SessionCountChanged = &sessionChanged,
                                    .SessionCount = [&] { return session; }},
        Engine::Vec2(-200.0f, 300.0f));
    EXPECT_EQ(button.EndPosition(), Engine::Vec2(22.0f, 300.0f));

    RequestAndWait(1);
    ASSERT_TRUE(button.IconTexture());
    // A tenth of a second beyond the slide, so the button must have come to rest exactly at its
    // end.
    StepSeconds(CrossPromotionButton::SlideSeconds + 0.1);
    EXPECT_EQ(button.AnchoredPosition(), button.EndPosition());
    float largest = 1.0f;
    // The icon grows and shrinks again, and the peak may fall on any frame, so the loop keeps the
    // largest scale seen. The tolerance below allows for a peak between two frames.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        StepFrames(1);
        largest = std::max(largest, button.IconScale());
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(button.IconScale(), 1.0f);

    button.OnClick();
    ASSERT_TRUE(StepUntilAnswered([&] { return !_opened.empty(); }));
    // The click carries 4 from the SessionCount callback, not the 1 used for the request.
    EXPECT_EQ(nlohmann::ordered_json::parse(_service->LastClickText())["meta"]["session_id"], 4);

    sessionChanged.Raise(5);
    // No frame is stepped after the event, so the button must jump back at once instead of
    // sliding.
    EXPECT_EQ(button.AnchoredPosition(), button.StartPosition());
}

} // namespace
