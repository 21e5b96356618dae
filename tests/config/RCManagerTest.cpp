/*
 * Steps RCManager frame by frame through a headless context with a manual clock and records which
 * settings it applies, reports and stores. Most tests build the manager on a scripted service,
 * start it with the observer already listening, answer the fetch by hand and step a few frames so
 * that the answer can take effect. The last two tests run the real service on local values, a
 * local file and a cache file. RCManager, RCClientSetup and RCDefaultValues keep static state, so
 * it has to be reset between tests, and between the cases of a test that builds several managers.
 */
#include "engine/platform/BuildFolders.h"
#include "config/RCDefaultValues.h"
#include "config/RCManager.h"
#include "HeadlessFixture.h"
#include "ScratchFolder.h"
#include "ScriptedRemoteConfigService.h"
#include "sdk/remoteconfig/RemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Config::RCClientSetup;
using Config::RCManager;
using Sdk::RemoteConfig::ConfigRequestStatus;
using Testing::ScriptedRemoteConfigService;

// Records everything the client tells the game and the services.
struct Observed {
    std::vector<bool> Completed;
    std::vector<Config::RemoteGameSettings> GameApplies;
    std::vector<Config::RemoteAdSettings> AdApplies;
    std::vector<Config::ConfigTagReport> Reports;
    int Restarts = 0;
    // The handlers capture a raw this, so an Observed must stay at its address while it is
    // subscribed, and its handles must be cleared before it goes away.
    std::vector<Engine::Subscription> Subscriptions;

    // Call this before Initialize, because the start step already raises events and a later
    // subscriber would miss them. A second call would add a second set of handlers and count each
    // event twice.
    void Watch() {
        Subscriptions.push_back(RCManager::FetchingCompleted.Subscribe([this](bool fresh) { Completed.push_back(fresh); }));
        Subscriptions.push_back(RCClientSetup::GameSettingsApplied.Subscribe(
            [this](const Config::RemoteGameSettings& s) { GameApplies.push_back(s); }));
        Subscriptions.push_back(RCClientSetup::AdParametersApplied.Subscribe(
            [this](const Config::RemoteAdSettings& s) { AdApplies.push_back(s); }));
        Subscriptions.push_back(RCClientSetup::ConfigTagReported.Subscribe(
            [this](const Config::ConfigTagReport& r) { Reports.push_back(r); }));
        Subscriptions.push_back(RCClientSetup::AdEngineRestartRequested.Subscribe([this] { ++Restarts; }));
    }
};

class RCManagerTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The clock exists only after the base set-up. Fixing it at noon makes the stored login
        // time comparable for equality and the day counts exact.
        Ctx().Clock().SetManual(Engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    }
    void TearDown() override {
        // The handlers go first, so nothing raised during the base tear-down can write into
        // _observed. The statics are reset afterwards, since they outlive the fixture and would
        // carry this test's configuration into the next one.
        _observed.Subscriptions.clear();
        HeadlessFixture::TearDown();
        RCManager::ResetStatics();
        RCClientSetup::ClearEvents();
        Config::RCDefaultValues::ResetInstance();
    }

    RCManager& MakeManager(RCManager::Settings settings = {}) {
        auto service = std::make_unique<ScriptedRemoteConfigService>(Ctx().GetLog(), Ctx().MainThread());
        // The address is taken before the move empties the unique_ptr. The manager side owns the
        // service from then on, so _service is a plain observer and is replaced with each call.
        _service = service.get();
        return GetScene().CreateObject("ServiceRoot").AddComponent<RCManager>(std::move(service), settings);
    }
    // The service reports itself ready on the next frame, as a real one does.
    void StartManager(RCManager& manager) {
        _observed.Watch();
        manager.Initialize(RCClientSetup(Config::UserAttributes{}, Config::AppAttributes{}));
        // One frame is enough for both halves: the posted callback marks the service ready, and
        // the start step then runs in that same frame.
        StepFrames(1);
    }

    ScriptedRemoteConfigService* _service = nullptr;
    Observed _observed;
};

// Stops right after the start step with the fetch still unanswered, so all that is seen here comes
// from defaults and none of it from the service.
TEST_F(RCManagerTest, FirstRunAppliesDefaultsBeforeTheFetchAndSendsFirstTimeAttributes) {
    RCManager& manager = MakeManager();
    StartManager(manager);

    EXPECT_EQ(_service->InitializeCalls, 1);
    EXPECT_EQ(_service->AppConfig().Origin(), -1);
    EXPECT_EQ(RCManager::CurrentConfig(), nullptr);
    EXPECT_EQ(RCManager::InCacheConfigId(), "FirstTime");
    EXPECT_EQ(RCManager::UsingConfigId(), "FirstTime");

    ASSERT_EQ(_observed.GameApplies.size(), 1u);
    const Config::RemoteGameSettings& game = _observed.GameApplies[0];
    // These fields are checked for holding a value at all, so an unset setting stays distinct from
    // one set to zero. AdShowDelay below is a plain number and arrives as 0.
    EXPECT_FALSE(game.LevelOrder || game.MoneyBubbleGames || game.KeyBubbleGames || game.TutorialHandGames);
    EXPECT_FALSE(game.WheelTurnCount || game.RateUsShowInEachXCall || game.ShowRateUsAfterLevel);
    EXPECT_FALSE(game.DescriptionStatus);
    EXPECT_EQ(game.AdShowDelay, 0.0f);
    ASSERT_EQ(_observed.AdApplies.size(), 1u);
    EXPECT_EQ(_observed.AdApplies[0].InterstitialRequestGaps, (std::vector<int>{3, 1, 15, 30}));
    EXPECT_EQ(_observed.AdApplies[0].RewardedRequestGaps, (std::vector<int>{3, 1, 20, 30}));
    EXPECT_TRUE(_observed.AdApplies[0].IsMopubEnabled);
    EXPECT_EQ(Config::RCDefaultValues::InterstitialShowGap(), 15);
    // The start apply is not reported, but it does ask for an ad engine restart.
    EXPECT_TRUE(_observed.Reports.empty());
    EXPECT_EQ(_observed.Restarts, 1);

    ASSERT_EQ(_service->FetchCount(), 1);
    EXPECT_EQ(_service->FetchedUserAttributes[0], "{}");
    // The whole text is compared, so the key order and the number format count as well:
    // ordered_json keeps insertion order, and a floating-point zero is written as 0.0.
    EXPECT_EQ(_service->FetchedAppAttributes[0],
              R"({"CurrentConfigID":"FirstTime","DaysPassedFromLastLogin":0,"IsFirstSession":true,)"
              R"("TotalSpentHoursInGame":0.0,"TotalInterstitialShown":0,"TotalRewardedShown":0})");
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
    // The start step stamps the login time itself, without waiting for the answer. The manual
    // clock makes Now() the same value here as it was then.
    EXPECT_EQ(Ctx().Store().GetString("ABTRC_LastLogin"), Ctx().Clock().Now().ToInvariantString());
}

TEST_F(RCManagerTest, WaitsForTheServiceBeforeTheStartStep) {
    RCManager& manager = MakeManager();
    // Must be set before StartManager, because Initialize reads the flag at the moment it is
    // called.
    _service->InitializesByItself = false;
    StartManager(manager);
    StepFrames(5);
    EXPECT_EQ(_service->FetchCount(), 0);
    EXPECT_TRUE(_observed.GameApplies.empty());

    _service->SetInitialized();
    StepFrames(1);
    EXPECT_EQ(_service->FetchCount(), 1);
    EXPECT_EQ(_observed.GameApplies.size(), 1u);
    // The settings-updated handler was registered on the same frame.
    _service->AnswerSuccess("cfg", {{"ConfigID", "cfg"}});
    StepFrames(3);
    EXPECT_EQ(_observed.Completed, std::vector<bool>{true});
}

TEST_F(RCManagerTest, AnswerWithinTheWindowBecomesTheSessionConfiguration) {
    RCManager& manager = MakeManager();
    StartManager(manager);
    StepFrames(10);
    // The first argument is the assignment's id, the ConfigID value is the configuration's own.
    // The checks below show that the second one is used and stored. LevelOrder is a quoted list
    // whose codes become numbers: Ba gives 100 and Aa gives 0.
    _service->AnswerSuccess("assignment-1", {{"ConfigID", "cfg-7"}, {"LevelOrder", "\"Ba\",\"Aa\""}});
    // An answer is not used inside the callback: it waits for a frame and a physics step, so the
    // test steps a few frames before it looks.
    StepFrames(3);

    ASSERT_EQ(_observed.Completed, std::vector<bool>{true});
    EXPECT_TRUE(RCManager::IsFetchingCompleted());
    // Compares addresses: the manager hands out the service's own configuration object, not a
    // copy.
    EXPECT_EQ(RCManager::CurrentConfig(), &_service->AppConfig());
    EXPECT_EQ(RCManager::UsingConfigId(), "cfg-7");
    // The cached id stays what it was at start for the whole session, while the stored id already
    // names the new configuration for the next start. The report below needs both, as the
    // configuration replaced and the one applied.
    EXPECT_EQ(RCManager::InCacheConfigId(), "FirstTime");
    EXPECT_EQ(Ctx().Store().GetString("ABTRC_ConfigID"), "cfg-7");
    ASSERT_EQ(_observed.GameApplies.size(), 2u);
    EXPECT_EQ(_observed.GameApplies[1].LevelOrder, (std::vector<int>{100, 0}));
    ASSERT_EQ(_observed.Reports.size(), 1u);
    EXPECT_EQ(_observed.Reports[0].AnalyticsEventName, "ConfigTag");
    EXPECT_EQ(_observed.Reports[0].AnalyticsParameters,
              (Config::NamedValues{{"InCacheConfig", "FirstTime"}, {"AppliedConfig", "cfg-7"}}));
    EXPECT_EQ(_observed.Reports[0].AttributionCallbackParameters,
              (Config::NamedValues{{"CT", "cfg-7"}, {"AV", Ctx().Device().AppVersion}}));
    // One restart for the start apply and one for the answer.
    EXPECT_EQ(_observed.Restarts, 2);

    StepSeconds(3.0);
    EXPECT_EQ(_observed.Completed.size(), 1u) << "the window must not raise after an answer";
}

// The window is measured in unscaled time, so a game paused at scale 0 is still released. After
// 1.9 seconds nothing has been raised, and at 2.0 the completion comes with false.
TEST_F(RCManagerTest, SlowAnswerReleasesTheGameAtTwoRealSecondsEvenWhenTimeIsStopped) {
    RCManager& manager = MakeManager();
    GetTime().SetTimeScale(0.0f);
    StartManager(manager);

    // The window opened on the frame the service became ready.
    StepSeconds(1.9);
    EXPECT_TRUE(_observed.Completed.empty());
    StepSeconds(0.1);
    ASSERT_EQ(_observed.Completed, std::vector<bool>{false});
    EXPECT_TRUE(manager.IsDelayed());
    EXPECT_TRUE(RCManager::IsFetchingCompleted());

    // The late answer is stored for the next start but changes nothing now.
    // Its use waits for a physics step, so game time runs again first.
    GetTime().SetTimeScale(1.0f);
    StepSeconds(1.0);
    _service->AnswerSuccess("assignment-2", {{"ConfigID", "cfg-late"}, {"WheelTurnCount", 9}});
    StepFrames(3);
    // The late answer completes a second time, again with false because the session does not take
    // it over. Its id reaches the store all the same.
    EXPECT_EQ(_observed.Completed, (std::vector<bool>{false, false}));
    EXPECT_EQ(RCManager::CurrentConfig(), nullptr);
    EXPECT_EQ(RCManager::UsingConfigId(), "FirstTime");
    EXPECT_EQ(Ctx().Store().GetString("ABTRC_ConfigID"), "cfg-late");
    ASSERT_EQ(_observed.GameApplies.size(), 2u);
    // The answer carried a WheelTurnCount of 9, and the second apply does not have it.
    EXPECT_FALSE(_observed.GameApplies[1].WheelTurnCount);
}

// No time passes between the answers, so the completion comes from running out of retries and not
// from the window. Pending counts as a failure just as Failed does.
TEST_F(RCManagerTest, FailuresAreRetriedFiveTimesOverTheWholeRun) {
    RCManager& manager = MakeManager();
    StartManager(manager);
    // The start fetch and five retries make six fetches. The first five answers each send the next
    // fetch at once, inside the callback, and the sixth finds no retry left and completes with
    // false.
    for (int answer = 0; answer < 6; ++answer) {
        _service->AnswerStatus(answer % 2 == 0 ? ConfigRequestStatus::Failed : ConfigRequestStatus::Pending);
    }
    EXPECT_EQ(_service->FetchCount(), 6);
    EXPECT_EQ(manager.TryCount(), 5);
    EXPECT_EQ(_observed.Completed, std::vector<bool>{false});

    // A new fetch does not refill the budget: it goes out as the seventh, and its failure
    // completes at once without another try.
    manager.InGameFetch();
    EXPECT_EQ(_service->FetchCount(), 7);
    _service->AnswerStatus(ConfigRequestStatus::Failed);
    EXPECT_EQ(_service->FetchCount(), 7) << "the retry budget is spent for the process";
    EXPECT_EQ(_observed.Completed, (std::vector<bool>{false, false}));
}

TEST_F(RCManagerTest, InGameFetchAppliesOnlyAdSettings) {
    RCManager& manager = MakeManager();
    StartManager(manager);
    _service->AnswerSuccess("a", {{"ConfigID", "one"}});
    StepFrames(3);
    // Two applies, from the start and from the first answer, are the baseline that must not grow
    // below.
    ASSERT_EQ(_observed.GameApplies.size(), 2u);

    manager.InGameFetch();
    EXPECT_EQ(_service->FetchCount(), 2);
    // The answer carries one ad setting and one game setting. The gaps arrive as 7 and 8 in a
    // third ad apply, while WheelTurnCount causes no game apply. The report, the restart and the
    // id in use still follow the new configuration.
    _service->AnswerSuccess("b", {{"ConfigID", "two"}, {"InterstitialRequestGaps", "7,8"}, {"WheelTurnCount", 4}});
    StepFrames(3);
    EXPECT_EQ(_observed.GameApplies.size(), 2u);
    ASSERT_EQ(_observed.AdApplies.size(), 3u);
    EXPECT_EQ(_observed.AdApplies[2].InterstitialRequestGaps, (std::vector<int>{7, 8}));
    EXPECT_EQ(_observed.Reports.size(), 2u);
    EXPECT_EQ(_observed.Restarts, 3);
    EXPECT_EQ(_observed.Completed, (std::vector<bool>{true, true}));
    EXPECT_EQ(RCManager::UsingConfigId(), "two");
}

TEST_F(RCManagerTest, WithoutTheStartApplyTheWindowAppliesAndLateAnswersAreIgnored) {
    RCManager& manager = MakeManager({.SetDefaultOrCachedOnStartAlways = false});
    StartManager(manager);
    EXPECT_TRUE(_observed.GameApplies.empty());
    // Nothing has been applied up to here, so the end of the window has to do it before it
    // releases the game.
    StepSeconds(2.0);
    ASSERT_EQ(_observed.Completed, std::vector<bool>{false});
    EXPECT_EQ(_observed.GameApplies.size(), 1u);
    EXPECT_EQ(_observed.Reports.size(), 1u) << "the window's apply counts as the first fetch apply";

    _service->AnswerSuccess("late", {{"ConfigID", "late"}});
    StepFrames(5);
    EXPECT_EQ(_observed.Completed.size(), 1u);
    // With the default settings a late answer is stored for the next start. Here it is dropped
    // entirely: no completion and no stored id.
    EXPECT_FALSE(Ctx().Store().HasKey("ABTRC_ConfigID"));
}

// A session change during start-up sends a second fetch while the first is
// out; each answer is handled once, not once per registration.
TEST_F(RCManagerTest, OverlappingFetchesHandleEachAnswerOnce) {
    RCManager& manager = MakeManager();
    StartManager(manager);
    manager.InGameFetch();
    EXPECT_EQ(_service->FetchCount(), 2);
    // Two fetches are out but one answer is given, so a handler registered once per fetch would
    // show up as a second completion and a second report.
    _service->AnswerSuccess("a", {{"ConfigID", "one"}});
    StepFrames(5);
    EXPECT_EQ(_observed.Completed, std::vector<bool>{true});
    EXPECT_EQ(_observed.Reports.size(), 1u);
}

// At start-up the service becomes ready at the start of a frame and the
// session count asks for a fetch in the same frame, before the start step
// has run: that fetch still goes out, after the start fetch.
TEST_F(RCManagerTest, TheStartUpSessionFetchFollowsTheStartFetch) {
    RCManager& manager = MakeManager();
    _observed.Watch();
    _service->InitializesByItself = false;
    manager.Initialize(RCClientSetup(Config::UserAttributes{}, Config::AppAttributes{}));
    StepFrames(1);
    // Ready now; the start step waits for its next check, as in the frame
    // in which the game's service root starts its session count.
    _service->SetInitialized();
    // The service is ready but the start step has not run, so the request has to be remembered
    // until the start fetch is out. If it were dropped, the count below would be 1.
    manager.InGameFetch();
    StepFrames(2);
    EXPECT_EQ(_service->FetchCount(), 2);
}

// A request made before Initialize is dropped rather than kept for later: the single fetch counted
// is the start step's own.
TEST_F(RCManagerTest, EarlyInGameFetchFetchesNothing) {
    RCManager& manager = MakeManager();
    manager.InGameFetch();
    StartManager(manager);
    StepFrames(3);
    EXPECT_EQ(_service->FetchCount(), 1);
}

TEST_F(RCManagerTest, DaysSinceLastLoginAreWholeElapsedDays) {
    struct Case {
        const char* Name;
        std::string Stored;
        int Days;
        bool Warns;
    };
    const Engine::DateTime now = Ctx().Clock().Now();
    // The clock stands at noon on 10 March. Thirty hours earlier is 06:00 on the 9th, 1.25 days
    // and so 1; twenty hours earlier is 16:00 on the 9th, which crosses midnight but gives 0. Text
    // that cannot be parsed counts as 0 days and logs a warning.
    const Case cases[] = {
        {"thirty hours over two calendar days", now.AddSeconds(-30 * 3600.0).ToInvariantString(), 1, false},
        {"twenty hours over midnight", now.AddSeconds(-20 * 3600.0).ToInvariantString(), 0, false},
        {"unreadable text", "yesterday-ish", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new context, so the clock, the store and the log capture have to be set
        // up again on it, and all before Initialize, as the start step reads the stored login.
        MakeContext({});
        Ctx().Clock().SetManual(now);
        Ctx().Store().SetString("ABTRC_LastLogin", c.Stored);
        Engine::LogCapture capture(Ctx().GetLog());
        RCManager& manager = MakeManager();
        manager.Initialize(RCClientSetup());
        StepFrames(1);
        EXPECT_EQ(manager.ClientSetup().appAttributes.DaysPassedFromLastLogin, c.Days);
        EXPECT_EQ(capture.ContainsText("stored last login"), c.Warns);
        // The stored time is replaced with the current one in each case, so unreadable text does
        // not survive the start.
        EXPECT_EQ(Engine::DateTime::ParseInvariant(Ctx().Store().GetString("ABTRC_LastLogin")).Value(), now);
        RCManager::ResetStatics();
    }
}

// Settings given on this device (on the command line, in a local file) are
// answered inside the fetch: the session runs on them from the first frame,
// where a server's answer waits a frame and a physics step.
TEST_F(RCManagerTest, ALocalAnswerIsTheSessionConfigurationOnTheFirstFrame) {
    const Testing::ScratchFolder scratch = Testing::ScratchFolder::ForThisTest("rc-local");
    const std::filesystem::path file = scratch / "settings.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the service reads it.
    std::ofstream(file) << R"({"config_id":"file-1","values":{"ConfigID":"local-1","LevelOrder":"\"Ba\",\"Aa\""}})";
    struct Case {
        const char* Name;
        Sdk::RemoteConfig::RemoteConfigService::Options Options;
    };
    const Case cases[] = {
        {"values", {.LocalValues = {{"ConfigID", "local-1"}, {"LevelOrder", "\"Ba\",\"Aa\""}}}},
        {"file", {.LocalFile = file}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeContext({});
        auto service = std::make_unique<Sdk::RemoteConfig::RemoteConfigService>(Ctx().GetLog(), Ctx().MainThread(),
                                                                                 c.Options);
        RCManager& manager = GetScene().CreateObject("ServiceRoot").AddComponent<RCManager>(std::move(service));
        // A fresh observer for each case, so that the counts start from zero.
        Observed observed;
        observed.Watch();
        manager.Initialize(RCClientSetup());
        StepFrames(1);
        EXPECT_EQ(observed.Completed, std::vector<bool>{true});
        EXPECT_EQ(RCManager::UsingConfigId(), "local-1");
        ASSERT_EQ(observed.GameApplies.size(), 2u) << "the start apply, then the answer's";
        EXPECT_EQ(observed.GameApplies[1].LevelOrder, (std::vector<int>{100, 0}));
        // The handlers point into the local observer, so they must be gone before it leaves scope
        // at the end of the case.
        observed.Subscriptions.clear();
        RCManager::ResetStatics();
    }
}

// The real service: a configuration fetched in one run is the cached
// configuration of the next run, applied at start before its fetch.
TEST_F(RCManagerTest, CachedConfigurationIsAppliedOnTheNextStart) {
    const std::filesystem::path dir = std::filesystem::path(Engine::Platform::BinaryFolder()) / "test-data" / "rc-cache";
    // The folder has a fixed place, and a store or cache left by an earlier run would turn the
    // first run below into a second one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path answer = dir / "answer.json";
    std::ofstream(answer) << R"({"config_id":"assign-9","values":{"ConfigID":"cfg-9","WheelTurnCount":"6"}})";

    // Plays one whole program run: new context, new service, new manager. Only the files in dir
    // connect two runs. Returns the wheel count of the start apply and the attributes sent with
    // the fetch.
    const auto run = [&](std::filesystem::path source) {
        MakeContext({.DataDir = dir});
        Sdk::RemoteConfig::RemoteConfigService::Options options{.LocalFile = std::move(source),
                                                                 .CacheFile = dir / "remote_config.json"};
        auto service = std::make_unique<Sdk::RemoteConfig::RemoteConfigService>(Ctx().GetLog(), Ctx().MainThread(),
                                                                                options);
        RCManager& manager = GetScene().CreateObject("ServiceRoot").AddComponent<RCManager>(std::move(service));
        Observed observed;
        observed.Watch();
        manager.Initialize(RCClientSetup());
        StepFrames(1);
        // A local file is answered in the same frame, so a second apply may already be recorded.
        // Entry 0 is the start apply, made before the fetch.
        const std::optional<int> wheelAtStart = observed.GameApplies.at(0).WheelTurnCount;
        const std::string attributes = manager.ClientSetup().appAttributes.ToJson().dump();
        EXPECT_TRUE(StepUntil([&] { return !observed.Completed.empty(); }, 10));
        observed.Subscriptions.clear();
        RCManager::ResetStatics();
        return std::make_pair(wheelAtStart, attributes);
    };

    const auto first = run(answer);
    // The file holds a wheel count, but the start apply comes before the fetch and finds no cached
    // configuration yet.
    EXPECT_FALSE(first.first);
    // An empty path leaves the second run without a local answer, so its 6 can come only from what
    // the first run left behind. It was written as the text "6" and is read as a number.
    const auto second = run({});
    EXPECT_EQ(second.first, 6);
    EXPECT_NE(second.second.find(R"("CurrentConfigID":"cfg-9")"), std::string::npos) << second.second;
    EXPECT_NE(second.second.find(R"("IsFirstSession":false)"), std::string::npos) << second.second;
}

} // namespace
