#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using GameMechBehaviours::MiniGames::FindTheDifferences::FindTheDifferencesLevels;

// Every authored level through the real binary and host: the bot taps the
// differences by pointer input, and in the losing mode misses first.
class FindTheDifferencesRunTest : public ::testing::TestWithParam<const char*> {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 5); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"differences"};
};

TEST_P(FindTheDifferencesRunTest, TheBotFindsEveryDifferenceOfEveryLevel) {
    const bool win = std::string(GetParam()) == "win";
    auto levels = FindTheDifferencesLevels::Load(FindTheDifferencesLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const std::size_t count = levels.Value().size();
    // Key and money bubbles stay on the game field here: a bubble floating
    // over a note would take the losing bot's miss, and with it a hint.
    ASSERT_EQ(Run(fmt::format("--autoplay={} --levels {} --level-timeout 60 --set KeyBubbleGames=A "
                              "--set MoneyBubbleGames=A --level-order {}",
                              GetParam(), count,
                              Testing::BinaryRun::BlockOrder("N", count))),
              0);

    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), count);
    int differences = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const int spots = static_cast<int>(levels.Value()[i].Differences.size());
        differences += spots;
        EXPECT_EQ(completed[i]["kind"], "FindTheDifferences");
        // There is no way to lose: a miss only brings up a hint.
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * spots);
    }
    // The opening hand of each level, and in the losing mode one hint per
    // miss once the opening hand is gone (the first miss meets it still on).
    const std::size_t hints = Trace("TutorialHandShown").size();
    EXPECT_EQ(hints, win ? count : static_cast<std::size_t>(differences));
    EXPECT_TRUE(Trace("SoftLock").empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, FindTheDifferencesRunTest, ::testing::Values("win", "fail"));

} // namespace
