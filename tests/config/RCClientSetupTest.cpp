/*
 * Feeds JSON values to the remote configuration setup and checks which settings come out, which
 * defaults stand in for bad values and what is logged. The fixture installs a configuration as the
 * current one, calls an apply method and collects what is published through the setup's static
 * signals. Current configuration and default values are shared by the whole process, so they have
 * to be reset after each use. The two flags of ApplyConfiguration mark an apply at start and one
 * on resume, and they decide which signals fire.
 */
#include "config/RCClientSetup.h"
#include "config/RCDefaultValues.h"
#include "config/RCManager.h"
#include "engine/log/Log.h"
#include "sdk/remoteconfig/AppConfiguration.h"

#include <gtest/gtest.h>

namespace {

using Config::RCClientSetup;
using Config::RCManager;

// Applies one configuration and records what the game and services were told.
class RCClientSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log.SetConsoleLevel(Engine::Log::Level::Off);
        _setup.Bind(_log, "2.4.1");
        // The handlers write into this fixture's vectors through this, so they must be subscribed
        // before any apply and dropped before the fixture goes away.
        _subscriptions.push_back(RCClientSetup::GameSettingsApplied.Subscribe(
            [this](const Config::RemoteGameSettings& s) { _game.push_back(s); }));
        _subscriptions.push_back(RCClientSetup::AdParametersApplied.Subscribe(
            [this](const Config::RemoteAdSettings& s) { _ad.push_back(s); }));
        _subscriptions.push_back(RCClientSetup::ConfigTagReported.Subscribe(
            [this](const Config::ConfigTagReport& r) { _reports.push_back(r); }));
        _subscriptions.push_back(RCClientSetup::AdEngineRestartRequested.Subscribe([this] { ++_restarts; }));
    }
    void TearDown() override {
        // Subscriptions go first so that nothing can call back into the fixture. The manager is
        // then reset because it was given the address of _config, which dies with the fixture, and
        // the defaults because an apply can change them.
        _subscriptions.clear();
        RCManager::ResetStatics();
        Config::RCDefaultValues::ResetInstance();
    }
    // Replaces the whole set of values, so a key from an earlier call in the same test does not
    // linger.
    void UseConfig(Engine::Json values) {
        _config.Replace("assignment", std::move(values));
        RCManager::SetCurrentConfig(&_config);
    }

    Engine::Log _log;
    // Built from _log, so it has to stay declared after it: members are initialised in order of
    // declaration.
    Sdk::RemoteConfig::AppConfiguration _config{_log};
    RCClientSetup _setup;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Config::RemoteGameSettings> _game;
    std::vector<Config::RemoteAdSettings> _ad;
    std::vector<Config::ConfigTagReport> _reports;
    int _restarts = 0;
};

TEST_F(RCClientSetupTest, FetchedValuesReachTheGameAndTheAdFacade) {
    // The values mix good, odd and unusable input on purpose. RewardedRequestGaps is left out so
    // that its default can be seen below.
    UseConfig({{"LevelOrder", "\"Aa\",\"Nd\",\"AAz\""},
               {"MoneyBubbleGames", "\"B\",\"C\""},
               {"KeyBubbleGames", "A,B"},
               {"TutorialHandGames", ""},
               {"WheelTurnCount", 0},
               {"RateUsShowInEachXCall", -1},
               {"ShowRateUsAfterLevel", "12"},
               {"GameDescriptions", true},
               {"AdShowDelay", 1.5},
               {"InterstitialRequestGaps", "5,x,10"},
               {"InterstitialShowGap", 40},
               {"IsMopubEnabled", false}});
    Engine::LogCapture capture(_log);
    // Both flags false means neither a start nor a resume, the one case in these tests where game
    // settings, ad settings, tag report and restart all go out.
    _setup.ApplyConfiguration(false, false);

    ASSERT_EQ(_game.size(), 1u);
    const Config::RemoteGameSettings& game = _game[0];
    // A level identifier becomes a number, block times 100 plus the place of its small letter:
    // "Nd" is 13 * 100 + 3 = 1303, and "AAz" is 26 * 100 + 25 = 2625, since AA follows Z.
    EXPECT_EQ(game.LevelOrder, (std::vector<int>{0, 1303, 2625}));
    EXPECT_EQ(game.MoneyBubbleGames, (std::vector<std::string>{"B", "C"}));
    // Without quotes round each item the comma does not split, so "A,B" stays one entry, unlike
    // the quoted list above.
    EXPECT_EQ(game.KeyBubbleGames, (std::vector<std::string>{"A,B"}));
    EXPECT_FALSE(game.TutorialHandGames);
    // Zero is a real setting and must arrive as one, whereas the -1 given for
    // RateUsShowInEachXCall leaves that field unset.
    EXPECT_EQ(game.WheelTurnCount, 0);
    EXPECT_FALSE(game.RateUsShowInEachXCall);
    // A number sent as text is accepted when it parses: "12" gives 12.
    EXPECT_EQ(game.ShowRateUsAfterLevel, 12);
    EXPECT_TRUE(game.DescriptionStatus);
    EXPECT_FLOAT_EQ(game.AdShowDelay, 1.5f);

    ASSERT_EQ(_ad.size(), 1u);
    // An item that is not a number becomes 0 in its place and is logged once; the items after it
    // are still read and keep their positions.
    EXPECT_EQ(_ad[0].InterstitialRequestGaps, (std::vector<int>{5, 0, 10}));
    EXPECT_EQ(capture.Count(Engine::Log::Level::Exception), 1);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Exception,
                                 "[CSVToIntegerArray] Comma Separated Values are not in a valid format!"));
    EXPECT_EQ(_ad[0].RewardedRequestGaps, (std::vector<int>{3, 1, 20, 30}));
    EXPECT_FALSE(_ad[0].IsMopubEnabled);
    // This gap is read back from the shared defaults, not from the published ad settings, so the
    // apply has changed process-wide state.
    EXPECT_EQ(Config::RCDefaultValues::InterstitialShowGap(), 40);
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_EQ(_reports[0].AttributionCallbackParameters[1], (std::pair<std::string, std::string>{"AV", "2.4.1"}));
    EXPECT_EQ(_restarts, 1);
}

TEST_F(RCClientSetupTest, LevelOrderWithAnUnknownIdentifierIsRejectedWhole) {
    // Each order has a fault: an unknown identifier, an empty one, a space after the comma, and a
    // lower-case one without quotes. The valid "Aa" at the front of the first three must not
    // survive, as half an order would be a different game.
    for (const char* order : {"\"Aa\",\"Zzz\"", "\"Aa\",\"\"", "\"Aa\", \"Ba\"", "aa"}) {
        SCOPED_TRACE(order);
        // The fixture's records last for the whole test, so they are emptied for each order to
        // keep the size check at one.
        _game.clear();
        UseConfig({{"LevelOrder", order}});
        Engine::LogCapture capture(_log);
        _setup.ApplySettingsOnApplicationStart();
        ASSERT_EQ(_game.size(), 1u);
        EXPECT_FALSE(_game[0].LevelOrder);
        EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error,
                                     "Remote LevelIDs are mismatched! Please Try Updating The Application"));
    }
}

TEST_F(RCClientSetupTest, MalformedValuesKeepTheirDefaultsWithAWarning) {
    UseConfig({{"WheelTurnCount", "three"}, {"GameDescriptions", "yes"}, {"AdShowDelay", "soon"},
               {"IsMopubEnabled", 1}});
    Engine::LogCapture capture(_log);
    _setup.ApplyConfiguration(true, false);
    ASSERT_EQ(_game.size(), 1u);
    EXPECT_FALSE(_game[0].WheelTurnCount);
    EXPECT_FALSE(_game[0].DescriptionStatus);
    EXPECT_EQ(_game[0].AdShowDelay, 0.0f);
    // The number 1 is not taken as a boolean, so the default of true stays.
    EXPECT_TRUE(_ad.at(0).IsMopubEnabled);
    // One warning for each of the four bad keys: a bad value does not stop the others from being
    // looked at.
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 4);
    EXPECT_TRUE(capture.ContainsText("key \"WheelTurnCount\": expected an int"));
    EXPECT_TRUE(_reports.empty()) << "a start apply reports nothing";
}

TEST_F(RCClientSetupTest, ResumeApplyLeavesTheGameSettingsAlone) {
    UseConfig({{"WheelTurnCount", 2}, {"RewardedRequestGaps", "4,4"}});
    // On resume the ad settings, the report and the restart still go out, but no game settings are
    // published, so a game in progress keeps the ones it has.
    _setup.ApplyConfiguration(false, true);
    EXPECT_TRUE(_game.empty());
    ASSERT_EQ(_ad.size(), 1u);
    // The fetched list replaces the four default gaps outright; it is not padded back to their
    // length.
    EXPECT_EQ(_ad[0].RewardedRequestGaps, (std::vector<int>{4, 4}));
    EXPECT_EQ(_reports.size(), 1u);
    EXPECT_EQ(_restarts, 1);
}

TEST(RCDefaultValuesTest, ShippedSettingsHoldTheConstructorDefaultsAndBadFilesAreRefused) {
    // Serves as the reference for the shipped settings file: changing a default gap list in only
    // one of the two places fails this test.
    const Config::RCDefaultValues::RCDefaultData defaults;
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Config::RCDefaultValues::LoadOnce(Config::RCDefaultValues::ResourcesFolder(), log);
    EXPECT_EQ(Config::RCDefaultValues::InterstitialRequestGaps(), defaults.InterstitalRequestGaps);
    EXPECT_EQ(Config::RCDefaultValues::RewardedRequestGaps(), defaults.RewardedRequestGaps);
    // This test has no fixture to clean up after it, so it drops the loaded instance itself. Parse
    // below returns its result directly and needs no instance.
    Config::RCDefaultValues::ResetInstance();

    const auto partial = Config::RCDefaultValues::Parse(R"({"InterstitialShowGap": 20})", "partial.json");
    ASSERT_TRUE(partial.IsOk());
    EXPECT_EQ(partial.Value().InterstitialShowGap, 20);
    // A key missing from the file keeps its constructor default, but a key of the wrong type
    // refuses the whole file, with the file and key named in the message.
    EXPECT_EQ(partial.Value().RewardedRequestGaps, defaults.RewardedRequestGaps);
    const auto bad = Config::RCDefaultValues::Parse(R"({"RewardedRequestGaps": [1, "2"]})", "bad.json");
    ASSERT_FALSE(bad.IsOk());
    EXPECT_EQ(bad.ErrorMessage(), "bad.json: \"RewardedRequestGaps\" holds a value that is not an integer");
}

TEST_F(RCClientSetupTest, ListKeysHoldingANumberOrABooleanAreRefusedAndThePreviousListStays) {
    struct Case {
        const char* Key;
        Engine::Json Value;
    };
    // Every kind of JSON value other than text is tried: numbers, a boolean, null, an object and
    // an array. Even a real JSON array is refused, because these keys carry their lists as one
    // string.
    const Case cases[] = {{"KeyBubbleGames", 12},   {"MoneyBubbleGames", false}, {"TutorialHandGames", 3.5},
                          {"LevelOrder", 100},      {"KeyBubbleGames", nullptr}, {"MoneyBubbleGames", {{"B", 1}}},
                          {"TutorialHandGames", Engine::Json::array({"B"})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value.dump());
        _game.clear();
        UseConfig({{c.Key, c.Value}});
        Engine::LogCapture capture(_log);
        _setup.ApplyConfiguration(true, false);
        ASSERT_EQ(_game.size(), 1u);
        // The settings are still published, with the refused list left unset; an unset field tells
        // the receiver to keep what it has. The other lists are unset because their keys are
        // absent, which is not worth a warning, so the count below stays at one.
        EXPECT_FALSE(_game[0].LevelOrder);
        EXPECT_FALSE(_game[0].KeyBubbleGames);
        EXPECT_FALSE(_game[0].MoneyBubbleGames);
        EXPECT_FALSE(_game[0].TutorialHandGames);
        EXPECT_TRUE(capture.ContainsText(std::string("remote config: key \"") + c.Key +
                                                                       "\": expected a text"));
        EXPECT_TRUE(capture.ContainsText("the previous value is kept"));
        EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1);
    }
}

TEST_F(RCClientSetupTest, GapListsHoldingANumberFallBackToTheDefaultsWithAWarning) {
    UseConfig({{"InterstitialRequestGaps", 7}, {"RewardedRequestGaps", true}});
    Engine::LogCapture capture(_log);
    _setup.ApplyConfiguration(true, false);
    ASSERT_EQ(_ad.size(), 1u);
    // Ad gap lists behave differently from the game's lists: a value that is not text gives the
    // default gaps instead of an unset field, so the ad settings always carry a usable list here.
    EXPECT_EQ(_ad[0].InterstitialRequestGaps, (std::vector<int>{3, 1, 15, 30}));
    EXPECT_EQ(_ad[0].RewardedRequestGaps, (std::vector<int>{3, 1, 20, 30}));
    EXPECT_TRUE(capture.ContainsText("\"InterstitialRequestGaps\": expected a text, found 7; the defaults are used"));
}

} // namespace
