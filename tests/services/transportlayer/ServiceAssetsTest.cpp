/*
 * Checks that the service settings shipped with the game load, and that faulty ones are refused
 * with an error a person editing the files can act on. Each kind of asset has its own parser,
 * which receives the file name only to put it into the message.
 */
#include "services/transportlayer/ServiceAssets.h"

#include <gtest/gtest.h>

namespace {

namespace TL = Vesperline::TransportLayer;

TEST(ServiceAssetsTest, ShippedAssetsLoad) {
    // Reads the real folder, so a bad edit to a shipped file fails here and not at game start.
    const auto assets = TL::LoadServiceAssets(TL::DefaultServiceAssetsFolder());
    ASSERT_TRUE(assets.IsOk()) << assets.ErrorMessage();
    EXPECT_FALSE(assets.Value().AdUnits.InterstitialAdUnits.empty());
    EXPECT_EQ(assets.Value().AdGoals.GoalThresholdArray, (std::vector<int>{250, 400, 600}));
}

TEST(ServiceAssetsTest, BadAssetsAreRefusedNamingFileAndField) {
    struct Case {
        const char* Kind;
        const char* Json;
        const char* Error;
    };
    // Messages run from file to field to entry to reason, with entries counted from 0: in 250,
    // 250, 600 the repeated value is entry 1. Ad unit ids must be unique across the lists, not
    // just within one, and unknown fields are refused so that a misspelt name is noticed.
    const Case cases[] = {
        {"units", R"({"InterstitialAdUnits": [{"name": "a"}]})", "ad_units.json: InterstitialAdUnits: entry 0: needs a text \"id\""},
        {"units", R"({"RewardedAdUnits": [{"id": ""}]})", "ad_units.json: RewardedAdUnits: entry 0: \"id\" is empty"},
        {"units", R"({"InterstitialAdUnits": [{"id": "x"}], "BannerAdUnits": [{"id": "x"}]})",
         "ad_units.json: InterstitialAdUnits: entry 0: ad unit id \"x\" is used twice"},
        {"units", R"({"VideoUnits": []})", "ad_units.json: VideoUnits: unknown field"},
        {"networks", R"({"FyberAppIdAndroid": 5})", "ad_networks.json: FyberAppIdAndroid: must be a string"},
        {"tracking", R"({"appToken": ""})", "app_tracking.json: appToken: must not be empty"},
        {"goals", R"({"GoalThresholdArray": [250, 250, 600]})", "ad_goals.json: GoalThresholdArray: entry 1: thresholds must be ascending"},
        {"goals", R"({"GoalThresholdArray": [250, 400]})", "ad_goals.json: GoalThresholdArray: must list three thresholds, one per ad goal"},
        {"goals", R"({"RewardedPoint": -1})", "ad_goals.json: RewardedPoint: must be a whole number from 0 to 1000000"},
        {"rating", R"({"appleAppId": ""})", "rating.json: appleAppId: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // The rows are well-formed JSON, so what gets refused is the content and not the syntax.
        const auto json = Engine::Json::parse(c.Json);
        const std::string kind = c.Kind;
        // Stays empty for a kind without a parser below, and the comparison then fails.
        std::string error;
        if (kind == "units") error = TL::ParseAdUnits(json, "ad_units.json").ErrorMessage();
        if (kind == "networks") error = TL::ParseAdNetworks(json, "ad_networks.json").ErrorMessage();
        if (kind == "tracking") error = TL::ParseAppTracking(json, "app_tracking.json").ErrorMessage();
        if (kind == "goals") error = TL::ParseAdGoals(json, "ad_goals.json").ErrorMessage();
        if (kind == "rating") error = TL::ParseRating(json, "rating.json").ErrorMessage();
        EXPECT_EQ(error, c.Error);
    }
}

TEST(ServiceAssetsTest, MissingFolderNamesTheFile) {
    const auto assets = TL::LoadServiceAssets("/nonexistent/services");
    ASSERT_FALSE(assets.IsOk());
    // The error must name a file it could not load, not merely the folder.
    EXPECT_NE(assets.ErrorMessage().find("ad_units.json"), std::string::npos);
}

} // namespace
