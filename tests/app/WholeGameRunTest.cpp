#include "BinaryRun.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using Engine::Json;

// The first level of every block, A to Z and the closing game field: all
// 25 mini-game kinds and the game field, the kinds the built-in order never
// reaches among them.
std::string EveryKindOrder() {
    std::string order;
    for (char block = 'A'; block <= 'Z'; ++block) {
        order += std::string(1, block) + "a,";
    }
    return order + "AAa";
}

class WholeGameRunTest : public ::testing::Test {
protected:
    Testing::BinaryRun _run{"whole"};
};

TEST_F(WholeGameRunTest, TheWholeBuiltInOrderIsWonFromAFreshInstall) {
    ASSERT_EQ(_run.Play("--autoplay --levels 212", 21), 0);
    const auto completed = _run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 212u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        EXPECT_TRUE(completed[i]["success"].get<bool>()) << completed[i].dump();
        EXPECT_EQ(completed[i]["index"], static_cast<int>(i));
    }
    EXPECT_TRUE(_run.Trace("SoftLock").empty());
    const auto saved = _run.Trace("ProgressSaved");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back()["level"], 212);
}

TEST_F(WholeGameRunTest, EveryKindIsPlayedToTheEndAndThoseThatCanBeLostAreLost) {
    ASSERT_EQ(_run.Play("--autoplay --levels 27 --level-order " + EveryKindOrder(), 22), 0);
    std::set<std::string> won;
    for (const Json& level : _run.Trace("LevelSessionCompleted")) {
        EXPECT_TRUE(level["success"].get<bool>()) << level.dump();
        won.insert(level["kind"].get<std::string>());
    }
    EXPECT_EQ(won.size(), static_cast<std::size_t>(Managers::MiniGameTypeCount) + 1) << "every kind and the field";

    // To lose: the kinds with a way to fail fail; the rest still end.
    ASSERT_EQ(_run.Play("--autoplay=fail --levels 27 --level-order " + EveryKindOrder(), 22), 0);
    std::map<std::string, bool> outcome;
    for (const Json& level : _run.Trace("LevelSessionCompleted")) {
        outcome[level["kind"].get<std::string>()] = level["success"].get<bool>();
    }
    EXPECT_EQ(outcome.size(), won.size());
    for (const char* losable : {"FlickMatch", "AutomatShopping", "ThrowBulkToShredder", "FillTheSack",
                                "ThrowMoneyOnTime", "MoneyRun", "SMSMiniGame", "MoneySlap", "CrossRoad", "CupMoney"}) {
        EXPECT_FALSE(outcome[losable]) << losable;
    }
    EXPECT_TRUE(_run.Trace("SoftLock").empty());
}

} // namespace
