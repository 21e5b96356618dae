#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The wheel through the real binary and host: the bot spins the free
// spins, then watches the video for the mega spin, or declines it.
class WheelOfFortuneRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 7); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

    // The spins of one wheel ("Soft" or "Mega") in the trace.
    std::size_t Spins(const std::string& wheel) const {
        std::size_t count = 0;
        for (const Json& spin : Trace("WheelSpin")) {
            count += spin["wheel"] == wheel ? 1 : 0;
        }
        return count;
    }

private:
    Testing::BinaryRun _run{"wheel"};
};

TEST_F(WheelOfFortuneRunTest, EveryLevelPaysItsSpinsWithOrWithoutTheMegaSpin) {
    const struct Case {
        const char* Arguments;
        // Whether the ad network has a video ready again for a later level
        // is its own business; the first level's mega spin is always there.
        std::size_t FewestMegaSpins;
        std::size_t MostMegaSpins;
    } cases[] = {
        {"--autoplay --levels 3 --level-timeout 120 --level-order Oa,Ob,Oc", 1, 3},
        {"--autoplay=fail --levels 2 --level-timeout 120 --level-order Oa,Ob", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        ASSERT_EQ(Run(c.Arguments), 0);
        const auto completed = Trace("LevelSessionCompleted");
        ASSERT_FALSE(completed.empty());
        for (const Json& level : completed) {
            EXPECT_EQ(level["kind"], "WheelOfFortune");
            EXPECT_TRUE(level["success"].get<bool>());
            EXPECT_GT(level["score"].get<int>(), 0);
        }
        EXPECT_EQ(Spins("Soft"), 3 * completed.size());
        EXPECT_GE(Spins("Mega"), c.FewestMegaSpins);
        EXPECT_LE(Spins("Mega"), c.MostMegaSpins);
        int paid = 0;
        for (const Json& scored : Trace("Scored")) {
            EXPECT_GT(scored["change"].get<int>(), 0);
            paid += scored["change"].get<int>();
        }
        int levels = 0;
        for (const Json& level : completed) {
            levels += level["score"].get<int>();
        }
        EXPECT_EQ(paid, levels) << "every award reached the level's score";
    }
}

} // namespace
