/*
 * Parses small JSON scripts with Sdk::ParseAdNetworkScript and checks both outcomes: the settings
 * it yields, and the message it gives for a bad script. The second argument is the name that opens
 * the error message. Both tests check IsOk first and only then read Value or ErrorMessage.
 */
#include "sdk/ads/AdNetworkScript.h"

#include <gtest/gtest.h>

namespace {

TEST(AdNetworkScriptTest, ReadsUnitsConsentAndThrowingCalls) {
    const auto json = Engine::Json::parse(R"({
        "default": {"fill": 0.5, "latencyMin": 1, "latencyMax": 2},
        "units": {"slow": {"latencyMin": 10, "latencyMax": 12}, "silent": {"neverAnswers": true}},
        "consent": {"gdprApplies": null, "playerConsents": false},
        "throwing": ["ShowRewardedVideo"]
    })");
    const auto script = Sdk::ParseAdNetworkScript(json, "ads.json");
    ASSERT_TRUE(script.IsOk()) << script.ErrorMessage();
    EXPECT_DOUBLE_EQ(script.Value().For("slow").FillProbability, 0.5); // inherits the default
    EXPECT_DOUBLE_EQ(script.Value().For("slow").LatencyMin, 10.0);
    EXPECT_TRUE(script.Value().For("silent").NeverAnswers);
    // A unit the script does not list gets the default entry, so For can be asked about names it
    // has never seen.
    EXPECT_DOUBLE_EQ(script.Value().For("other").LatencyMax, 2.0);
    // JSON null leaves the optional empty, a third state besides true and false.
    EXPECT_FALSE(script.Value().Consent.GdprApplies.has_value());
    EXPECT_TRUE(script.Value().ThrowingCalls.contains("ShowRewardedVideo"));
}

TEST(AdNetworkScriptTest, BadScriptsNameThePlace) {
    struct Case {
        const char* Json;
        const char* Error;
    };
    // A message gives the file, then the dotted path where there is one, then the reason; a wrong
    // root has no path to give.
    const Case cases[] = {
        {R"({"default": {"fill": 1.5}})", "ads.json: default.fill: 1.5 is out of range"},
        {R"({"units": {"a": {"latencyMin": 3, "latencyMax": 1}}})", "ads.json: units.a: latencyMax is below latencyMin"},
        {R"({"units": {"a": {"speed": 1}}})", "ads.json: units.a.speed: unknown setting"},
        {R"({"throwing": "all"})", "ads.json: throwing: must be a list of call names"},
        {R"({"consent": {"playerConsents": "yes"}})", "ads.json: consent.playerConsents: must be true or false"},
        {R"([1, 2])", "ads.json: must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        const auto script = Sdk::ParseAdNetworkScript(Engine::Json::parse(c.Json), "ads.json");
        ASSERT_FALSE(script.IsOk());
        EXPECT_EQ(script.ErrorMessage(), c.Error);
    }
}

} // namespace
