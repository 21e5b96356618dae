/*
 * Lets the bot play all shipped pin levels in one session, once aiming to win and once to fail,
 * and checks how each level ends. The test turns the level list into a level table and a matching
 * order, assembles the game, and then alternates between stepping until a level completes and
 * asking for the next one. Outcomes are read from the recorded trace.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/ExternalEvents.h"
#include "game/minigames/pin/PinLevels.h"
#include "game/minigames/pin/PinMiniGameTemplate.h"
#include "game/minigames/framework/RewardedOptionSeam.h"

namespace Testing {
namespace {

using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// The bot plays every shipped level through the real host and level
// manager, by pointer input only, with real physics.
class PinBotTest : public GameSceneFixture, public ::testing::WithParamInterface<Autoplay> {
protected:
    // The rewarded option's state is static, so it is reset before the test as well as after, and
    // neither mode inherits anything from the other.
    void SetUp() override {
        GameSceneFixture::SetUp();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
    }
    void TearDown() override {
        // The scene goes first, so the reset that follows also clears whatever was changed while
        // it was torn down.
        GameSceneFixture::TearDown();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
    }
};

TEST_P(PinBotTest, PlaysEveryShippedLevelToItsEnd) {
    const bool win = GetParam() == Autoplay::Win;
    auto levels = PinMiniGame::LoadPinLevels(PinMiniGame::DefaultPinLevelsFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value();

    std::vector<LevelData> table;
    std::vector<LevelIDs> order;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Ids are counted up from Ia, which needs the enumerators after it to be consecutive for
        // as many levels as the file has. The same i is the level's index in the pin list, so
        // table, order and list stay in step.
        const auto id = static_cast<LevelIDs>(static_cast<int>(LevelIDs::Ia) + i);
        table.push_back(MiniGame(id, MiniGameTypes::Pin, i));
        order.push_back(id);
    }
    Managers::GameConfig::SetLevelOrder(order);
    Assemble(std::move(table), 10, {PinMiniGame::MakePrefab({.Bots = GetParam()})});
    CompleteFetch();

    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        SCOPED_TRACE(i);
        // Completions add up over the session, so level i is done when the count reaches i + 1.
        ASSERT_TRUE(StepUntil([&] { return Count("LevelSessionCompleted") == i + 1; }, 60 * 60));
        const auto completed = Ctx().Trace().RecordedOf("LevelSessionCompleted").back();
        const auto& level = list[static_cast<std::size_t>(i)];
        EXPECT_EQ(completed["kind"], "Pin");
        const bool canLose = !level.FailOrder.empty();
        // A level without a fail order cannot be lost, so it must end in success even when the bot
        // is trying to fail.
        EXPECT_EQ(completed["success"].get<bool>(), win || !canLose);
        if (win || !canLose) {
            // Every bale ends in the suitcase green: grey ones turn on the way.
            EXPECT_EQ(completed["score"].get<int>(), 10 * static_cast<int>(level.Bales.size()));
        }
        // Raised after the checks, to move the session on; the next round waits for another
        // completion.
        Managers::ExternalEvents::NextLevelClicked.Raise();
    }
}

// Names the two variants Win and Fail in the test output, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Modes, PinBotTest, ::testing::Values(Autoplay::Win, Autoplay::Fail),
                         [](const auto& info) { return info.param == Autoplay::Win ? "Win" : "Fail"; });

} // namespace
} // namespace Testing
