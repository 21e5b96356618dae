/*
 * Plays the shipped shredding levels one after another in a single scene, once with a bot that
 * wins and once with one that fails. The test turns the level list into a level table and order,
 * assembles the host around the mini-game's prefab and steps until each session completes, raising
 * the next-level click in between. The final score shows whether the bot took exactly as many
 * notes as it should.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/ExternalEvents.h"
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"
#include "game/minigames/sms_shredding/SMSMiniGameLevels.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"
#include "game/minigames/framework/RewardedOptionSeam.h"

namespace Testing {
namespace {

using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// The bot plays every shipped level through the real host and level
// manager, by pointer input only.
class SMSShreddingBotTest : public GameSceneFixture, public ::testing::WithParamInterface<Autoplay> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ResetStatics();
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
    }
    void TearDown() override {
        // The scene goes first and the static events are cleared after it, so nothing subscribed
        // during this test is left for the next one.
        GameSceneFixture::TearDown();
        ResetStatics();
    }
    // The trace without the haptics, to see where a run got stuck.
    std::string PlayTrace() {
        std::string lines;
        for (const auto& line : Ctx().Trace().Recorded()) {
            if (line.value("event", std::string()) != "HapticPlayed") {
                lines += line.dump() + "\n";
            }
        }
        return lines;
    }
    static void ResetStatics() {
        GameMechBehaviours::GameItems::SMSMoneyBehaviour::ClearEvents();
        SMSMiniGame::SMSMiniGameInvisButton::Clicked.Clear();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
    }
};

TEST_P(SMSShreddingBotTest, PlaysEveryShippedLevelToItsEnd) {
    const bool win = GetParam() == Autoplay::Win;
    auto levels = SMSMiniGame::LoadSMSMiniGameLevels(SMSMiniGame::DefaultSMSMiniGameLevelsFile(), SMSMiniGame::MaxMoneyCount);
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value();

    std::vector<LevelData> table;
    std::vector<LevelIDs> order;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Takes the ids as consecutive from Sa: list entry 2 becomes Sa + 2. The same index tells
        // the mini-game which level to load.
        const auto id = static_cast<LevelIDs>(static_cast<int>(LevelIDs::Sa) + i);
        table.push_back(MiniGame(id, MiniGameTypes::SMSMiniGame, i));
        order.push_back(id);
    }
    Managers::GameConfig::SetLevelOrder(order);
    Assemble(std::move(table), 10, {SMSMiniGame::MakePrefab({.Bots = GetParam()})});
    CompleteFetch();

    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        SCOPED_TRACE(i);
        // Waits for exactly i + 1 sessions with a limit of 60 * 120 = 7200; when it runs out, the
        // trace is printed.
        ASSERT_TRUE(StepUntil([&] { return Count("LevelSessionCompleted") == i + 1; }, 60 * 120)) << PlayTrace();
        const auto completed = Ctx().Trace().RecordedOf("LevelSessionCompleted").back();
        EXPECT_EQ(completed["kind"], "SMSMiniGame");
        EXPECT_EQ(completed["success"].get<bool>(), win);
        // For 5 notes with 3 needed, a win scores 3 * 25 = 75. A loss takes 5 - 3 + 1 = 3 misses
        // and scores -45.
        const auto& level = list[static_cast<std::size_t>(i)];
        // Winning shreds exactly the needed notes; losing misses until the
        // goal is out of reach.
        const int expected = win ? 25 * level.minimumScoreAmount
                                 : -15 * (level.moneyCount - level.minimumScoreAmount + 1);
        EXPECT_EQ(completed["score"].get<int>(), expected);
        // Moves the host on to the next level; without it the wait of the next pass would run out.
        Managers::ExternalEvents::NextLevelClicked.Raise();
    }
    EXPECT_EQ(Count("LevelSessionCompleted"), static_cast<int>(list.size()));
}

INSTANTIATE_TEST_SUITE_P(Modes, SMSShreddingBotTest, ::testing::Values(Autoplay::Win, Autoplay::Fail),
                         [](const auto& info) { return info.param == Autoplay::Win ? "Win" : "Fail"; });

} // namespace
} // namespace Testing
