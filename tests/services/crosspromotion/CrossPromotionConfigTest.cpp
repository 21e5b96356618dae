/*
 * Checks that promotion settings can be read from JSON text or from environment variables, and
 * that incomplete or malformed settings come back as a failed result. The environment steps build
 * on each other in process-wide state, so their order matters.
 */
#include "services/crosspromotion/CrossPromotionConfig.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Vesperline::TransportLayer::Production::CrossPromotionConfig;

TEST(CrossPromotionConfigTest, SettingsComeFromAFileOrTheEnvironment) {
    const auto parsed = CrossPromotionConfig::Parse(
        R"({"API_KEY":"k","API_SECRET":"s","BUILD":12,"BaseUrl":"https://promo.test"})", "crosspromotion.json");
    ASSERT_TRUE(parsed.IsOk());
    EXPECT_EQ(parsed.Value().API_KEY, "k");
    EXPECT_EQ(parsed.Value().BUILD, 12);
    EXPECT_EQ(parsed.Value().BaseUrl, "https://promo.test");

    const auto missing = CrossPromotionConfig::Parse(R"({"API_KEY":"k","BUILD":1,"BaseUrl":"x"})", "c.json");
    ASSERT_FALSE(missing.IsOk());
    // The message has to name the absent field, not just report a failure.
    EXPECT_NE(missing.ErrorMessage().find("API_SECRET"), std::string::npos) << missing.ErrorMessage();

    ::unsetenv("MA_CROSSPROMO_API_SECRET");
    ::setenv("MA_CROSSPROMO_API_KEY", "env-key", 1);
    ::setenv("MA_CROSSPROMO_URL", "https://env.test", 1);
    // The secret was unset first, so one inherited from the shell cannot complete the settings.
    EXPECT_FALSE(CrossPromotionConfig::FromEnvironment().IsOk());
    ::setenv("MA_CROSSPROMO_API_SECRET", "env-secret", 1);
    ::setenv("MA_CROSSPROMO_BUILD", "7x", 1);
    // A number followed by a letter is refused, not read as 7.
    EXPECT_FALSE(CrossPromotionConfig::FromEnvironment().IsOk());
    ::setenv("MA_CROSSPROMO_BUILD", "7", 1);
    const auto fromEnvironment = CrossPromotionConfig::FromEnvironment();
    ASSERT_TRUE(fromEnvironment.IsOk());
    EXPECT_EQ(fromEnvironment.Value().API_SECRET, "env-secret");
    EXPECT_EQ(fromEnvironment.Value().BUILD, 7);
    // Later tests in the same process would otherwise inherit these values.
    for (const char* name : {"MA_CROSSPROMO_API_KEY", "MA_CROSSPROMO_API_SECRET", "MA_CROSSPROMO_URL", "MA_CROSSPROMO_BUILD"}) {
        ::unsetenv(name);
    }
}

} // namespace
