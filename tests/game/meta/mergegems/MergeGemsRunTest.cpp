#include "../../minigames/framework/KindRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The board through the real binary and host, its visits played by the bot
// by pointer input, with money earned in the duels before it.
class MergeGemsRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 3); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"gems"};
};

TEST_F(MergeGemsRunTest, TheBotMergesAndBuysATileWithTheMoneyOfEarlierLevels) {
    ASSERT_EQ(Run("--autoplay --levels 6 --level-order Ta,Tb,Tc,Za,Zb,Zc"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 6u);
    for (std::size_t i = 3; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MergeGems");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 0);
    }
    const auto visits = Trace("MergeGemsVisit");
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0]["moves"], 4);
    EXPECT_EQ(visits[1]["moves"], 6);
    EXPECT_EQ(visits[2]["moves"], 8);
    EXPECT_FALSE(Trace("MergeGemsMerged").empty());
    // The bot spends its moves and declines more: the popup ends the visit well.
    EXPECT_FALSE(Trace("MergeGemsNoMoreMoves").empty());

    // Three duels won give 360; the tile costs 280, once.
    const auto bought = Trace("MergeGemsTileBought");
    int paid = 0;
    for (const Json& tile : bought) {
        paid += tile["price"].get<int>();
    }
    EXPECT_EQ(paid, 280);
    const auto spent = Trace("RealScoreUpdated");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["change"], -280);
    EXPECT_EQ(spent[0]["money"], 80);
    for (const Json& saved : Trace("ProgressSaved")) {
        EXPECT_GE(saved["money"].get<int>(), 0);
    }
}

// Playing to lose leaves the board at once and the level still succeeds;
// a visit of its own without money merges and spends no money.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using Managers::MiniGameTypes;
    return std::vector<Testing::KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MergeGems, .Letters = "abc", .Seed = 3,
         .Score = [](std::size_t) { return 0; }, .Events = {{"MergeGemsVisit", 3}, {"MergeGemsMerged", Testing::Some}, {"MergeGemsTileBought", 0}},
         .FewestFramesASecond = 60},
        // On long frames an interstitial and the board's random tiles fall
        // elsewhere, and a video may be ready for a tile: the bot may take it.
        {.Name = "WinAt20Hz", .Type = MiniGameTypes::MergeGems, .Letters = "abc", .Options = "--frame-time 1/20", .Seed = 3,
         .Score = [](std::size_t) { return 0; }, .Events = {{"MergeGemsVisit", 3}, {"MergeGemsMerged", Testing::Some}},
         .FewestFramesASecond = 60},
        {.Name = "Fail", .Type = MiniGameTypes::MergeGems, .Win = false, .Letters = "ab", .Seed = 3,
         .Events = {{"MergeGemsMoved", 0}}},
    };
});

} // namespace
