/*
 * Reads one fixed set of values through the typed getters of AppConfiguration, once to see what
 * converts and once to see what is logged. A getter takes the key and a default, and gives the
 * default when the value is absent or does not fit the type exactly.
 */
#include "engine/log/Log.h"
#include "sdk/remoteconfig/AppConfiguration.h"

#include <gtest/gtest.h>

namespace {

using Sdk::RemoteConfig::AppConfiguration;

class AppConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wrong-kind reads log warnings; this silences the console only, and LogCapture still
        // receives them.
        _log.SetConsoleLevel(Engine::Log::Level::Off);
        _config.Replace("a", {{"int", 7},           {"intText", "42"},   {"negative", -3},
                              {"huge", 5000000000}, {"fraction", 2.5},   {"word", "abc"},
                              {"flag", true},       {"flagText", "false"}, {"floatText", "0.25"},
                              {"nan", "nan"}});
    }
    Engine::Log _log;
    // Built on _log, so it has to be declared after it.
    AppConfiguration _config{_log};
};

TEST_F(AppConfigurationTest, TypedReadsConvertOnlyWhatIsExact) {
    // 5000000000 is above the int limit of 2147483647, so GetInt gives -1 while GetLong returns it
    // whole. 2.5 is not cut to 2, and true is not read as 1.
    struct Case {
        const char* Key;
        int Int;
        std::int64_t Long;
        float Float;
        bool Bool;
    };
    // Defaults: -1, -1, -1.0, true. Each wrong-kind read gives the default.
    const Case cases[] = {
        {"int", 7, 7, 7.0f, true},          {"intText", 42, 42, 42.0f, true},
        {"negative", -3, -3, -3.0f, true},  {"huge", -1, 5000000000, 5e9f, true},
        {"fraction", -1, -1, 2.5f, true},   {"word", -1, -1, -1.0f, true},
        {"flag", -1, -1, -1.0f, true},      {"flagText", -1, -1, -1.0f, false},
        {"floatText", -1, -1, 0.25f, true}, {"nan", -1, -1, -1.0f, true},
        {"absent", -1, -1, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(_config.GetInt(c.Key, -1), c.Int);
        EXPECT_EQ(_config.GetLong(c.Key, -1), c.Long);
        EXPECT_FLOAT_EQ(_config.GetFloat(c.Key, -1.0f), c.Float);
        EXPECT_EQ(_config.GetBool(c.Key, true), c.Bool);
    }
    EXPECT_EQ(_config.GetString("int", "d"), "7");
    EXPECT_EQ(_config.GetString("word", "d"), "abc");
    EXPECT_EQ(_config.GetString("absent", "d"), "d");
}

TEST_F(AppConfigurationTest, WrongKindsAreReportedWithTheKey) {
    Engine::LogCapture capture(_log);
    EXPECT_EQ(_config.GetInt("word", 5), 5);
    EXPECT_EQ(_config.GetInt("absent", 5), 5);
    // Two reads but one warning: a missing key gives the default silently.
    ASSERT_EQ(capture.Count(Engine::Log::Level::Warning), 1);
    EXPECT_EQ(capture.Entries()[0].Message,
              "remote config: key \"word\": expected an int, found \"abc\"; the default is used");
}

} // namespace
