/*
 * Plays the timing throw inside the assembled game rather than in its own fixture, to check what
 * the host does after a lost round. The bot is set to miss, the popup opener answers each offer
 * with a watched video, and the level manager then loads the level again. The test follows this
 * loop twice and reads the trace counts to see that a bought round restarts the level without
 * ending the session.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"
#include "services/ads/TL_AdUtility.h"

namespace {

using GameMechBehaviours::MiniGames::RewardedOptionSeam;
using TimingThrowMoney::TimingThrowRollMiniGameManager;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;

// The timing throw inside the real host and level manager, with its bot
// set to lose and a popup that at once brings a rewarded video.
class TimingThrowHostTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        // These resets go through the classes, not through an instance, so what they clear would
        // otherwise carry over from an earlier test, such as a bought round's roll count or an
        // opener.
        TimingThrowRollMiniGameManager::ResetStatics();
        TimingThrowMoney::ThrowableRollBehaviour::ClearEvents();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        TL_AdUtility::Reset();
    }
    void TearDown() override {
        // The scene is torn down first, so the resets also clear whatever its objects leave behind
        // on the way out.
        GameSceneFixture::TearDown();
        TimingThrowRollMiniGameManager::ResetStatics();
        TimingThrowMoney::ThrowableRollBehaviour::ClearEvents();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        TL_AdUtility::Reset();
    }
};

TEST_F(TimingThrowHostTest, ABoughtSecondChanceReloadsTheLevelWithThreeRolls) {
    int offers = 0;
    // The reward is raised inside the opener, so the answer arrives while the offer is still being
    // made, with no frame in between.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([&offers](const Engine::Template*) {
        ++offers;
        TL_AdUtility::OnRewardedAdWatched.Raise("unit", TimingThrowRollMiniGameManager::RewardedPlacement,
                                                AdResult::REWARD);
    });
    Assemble({MiniGame(LevelIDs::Pa, MiniGameTypes::ThrowMoneyOnTime, 0)}, 10,
             GameMechBehaviours::MiniGames::MiniGameCatalog(
                 {.Bots = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay::Fail}));
    CompleteFetch();
    auto* first = dynamic_cast<TimingThrowRollMiniGameManager*>(Managers::MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TextRemainRight(), 3);
    ASSERT_TRUE(StepUntil([&offers] { return offers == 1; }));
    // The level is loaded again and the new run needs two hits of three.
    ASSERT_TRUE(StepUntil([] {
        // During the reload the old run, the gap without a manager and the new run can all be
        // seen. Needing two hits instead of three marks the new one, and the enabled check waits
        // for its activation.
        auto* current = Managers::MiniGameSystemManager::CurrentMiniGameManager();
        return current != nullptr && current->IsActiveAndEnabled() &&
               TimingThrowRollMiniGameManager::Instance() == current &&
               TimingThrowRollMiniGameManager::Instance()->TextRemainRight() == 2;
    }));
    EXPECT_EQ(TimingThrowRollMiniGameManager::RollCount(), 3);
    EXPECT_EQ(Count("LevelRestarted"), 1);
    EXPECT_EQ(Count("LevelSessionCompleted"), 0);
    // The bot loses the bought round too: offered (and bought) again.
    ASSERT_TRUE(StepUntil([&offers] { return offers == 2; }));
    // A second purchase must keep the session open just as the first did.
    EXPECT_EQ(Count("LevelSessionCompleted"), 0);
}

} // namespace
