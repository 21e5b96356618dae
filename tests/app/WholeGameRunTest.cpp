#include "BinaryRun.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using Engine::Json;

using GameMechBehaviours::MiniGames::MiniGameKind;
using GameMechBehaviours::MiniGames::MiniGameKinds;

// The first level of every registered kind's block, in block order between
// the game field's two blocks: every kind and the game field, the kinds the
// built-in order never reaches among them.
std::string EveryKindOrder() {
    std::vector<std::string> blocks;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        blocks.emplace_back(kind->Block);
    }
    std::sort(blocks.begin(), blocks.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::string order = "Aa,";
    for (const std::string& block : blocks) {
        order += block + "a,";
    }
    return order + "AAa";
}

std::size_t LevelCount() { return MiniGameKinds().size() + 2; }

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
    ASSERT_EQ(_run.Play(fmt::format("--autoplay --levels {} --level-order ", LevelCount()) + EveryKindOrder(), 22), 0);
    std::set<std::string> won;
    for (const Json& level : _run.Trace("LevelSessionCompleted")) {
        EXPECT_TRUE(level["success"].get<bool>()) << level.dump();
        won.insert(level["kind"].get<std::string>());
    }
    EXPECT_EQ(won.size(), MiniGameKinds().size() + 1) << "every kind and the field";

    // To lose: the kinds with a way to fail fail; the rest still end.
    ASSERT_EQ(_run.Play(fmt::format("--autoplay=fail --levels {} --level-order ", LevelCount()) + EveryKindOrder(), 22), 0);
    std::map<std::string, bool> outcome;
    for (const Json& level : _run.Trace("LevelSessionCompleted")) {
        outcome[level["kind"].get<std::string>()] = level["success"].get<bool>();
    }
    EXPECT_EQ(outcome.size(), won.size());
    for (const MiniGameKind* kind : MiniGameKinds()) {
        // The pin's first level only teaches the pull and cannot be lost.
        if (kind->CanBeLost && kind->Type != Managers::MiniGameTypes::Pin) {
            EXPECT_FALSE(outcome[std::string(kind->Name)]) << kind->Name;
        }
    }
    EXPECT_TRUE(_run.Trace("SoftLock").empty());
}

} // namespace
