#include "BinaryRun.h"
#include "game/core/LevelTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameMechBehaviours::Level::LevelTable;

// Every game-field level the game ships, played in one run by the bot that
// decides every note right: each deals what its entry lists and is won with
// every decision scored.
TEST(GameFieldLevelsRunTest, EveryShippedGameFieldLevelIsWonWithEveryNoteRight) {
    auto table = LevelTable::Load(LevelTable::DefaultFile());
    ASSERT_TRUE(table) << table.ErrorMessage();
    std::string order;
    std::vector<const GameMechBehaviours::Level::LevelData*> fieldLevels;
    for (const auto& level : table.Value().Levels) {
        if (!level.IsMiniGame()) {
            order += (order.empty() ? "" : ",") + GameMechBehaviours::Level::Enums::LevelIDName(level.LevelID());
            fieldLevels.push_back(&level);
        }
    }
    ASSERT_GE(fieldLevels.size(), 26u);

    Testing::BinaryRun run("gamefield-levels");
    ASSERT_EQ(run.Play(fmt::format("--autoplay --levels {} --level-order {}", fieldLevels.size(), order)), 0);
    const auto completed = run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), fieldLevels.size());
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(completed[i].dump());
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * static_cast<int>(fieldLevels[i]->MoneyTypesList().size()));
    }
    EXPECT_TRUE(run.Trace("SoftLock").empty());
}

} // namespace
