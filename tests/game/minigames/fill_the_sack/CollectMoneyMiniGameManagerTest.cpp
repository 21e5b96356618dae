/*
 * Plays a level of the vault room two ways: most tests use the fixture, which runs the room alone
 * and collects results, and the last one uses the assembled screens so that a real popup can open.
 * Pointer presses start the pour and steer the sack, while many tests skip the falling notes and
 * hand catches straight to OnMoneyEnter. OnAnimationEnd then stands for the end of the pour, which
 * closes the count and decides between a win and a second chance. Catches must therefore come
 * before that call to score.
 */
#include "../../ui/ScreensFixture.h"
#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GameHooks.h"
#include "game/minigames/fill_the_sack/CollectMoneyMiniGameManager.h"
#include "game/minigames/fill_the_sack/FillTheSackLevels.h"
#include "game/minigames/fill_the_sack/FillTheSackTemplate.h"
#include "game/minigames/fill_the_sack/MoneyPour.h"
#include "game/minigames/fill_the_sack/MoneySack.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"

#include <numeric>
#include <vector>

namespace {

using FillTheSack::CollectMoneyMiniGameManager;
using FillTheSack::MoneySack;
using GameMechBehaviours::MiniGames::CatalogOptions;

// The vault room alone in a headless scene, built from the real template
// and activated as the host does; touches go through the pointer routing.
class CollectMoneyMiniGameManagerTest : public Testing::MiniGameFixture<CollectMoneyMiniGameManager> {
protected:
    // The hooks are static state that outlives a single room, so they are cleared to keep one
    // test's hooks out of the next.
    void ResetKindStatics() override { Managers::GameHooks::Reset(); }

    // Call this before Sack, Pipe, Pour or a press, since those helpers dereference what they find
    // in the started game without a null check. Default options leave the room to the test's own
    // touches; only the bot test passes an autoplay mode.
    CollectMoneyMiniGameManager& Start(int levelIndex, CatalogOptions options = {}) {
        MiniGameFixture::Start(FillTheSack::MakePrefab(options), levelIndex);
        StepFrames(1);
        return *Game;
    }
    MoneySack& Sack() { return *Game->Sack(); }
    Engine::Animator& Pipe() { return *Game->Owner().GetComponentInChildren<Engine::Animator>(); }
    FillTheSack::MoneyPour& Pour() { return *Game->Owner().GetComponentInChildren<FillTheSack::MoneyPour>(); }
    // Turns a fraction of the screen width into a pixel position, 0 for the left edge and 1 for
    // the right. The height stays at the middle, so tests vary only the steering axis.
    Engine::Vec2 Screen(float fractionX) {
        return Engine::Vec2(fractionX * static_cast<float>(Ctx().ScreenWidth()), 0.5f * static_cast<float>(Ctx().ScreenHeight()));
    }
};

// Waiting three seconds first shows that the pour depends on a touch and not on a timer.
TEST_F(CollectMoneyMiniGameManagerTest, NothingPoursOrMovesBeforeTheFirstTouch) {
    Start(3);
    EXPECT_EQ(Started, 1);
    StepSeconds(3.0);
    EXPECT_FALSE(Game->IsGameStarted());
    EXPECT_EQ(Pour().Emitted(), 0);
    EXPECT_EQ(Pipe().CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Sack().GetTransform().Position().x, 0.0f);

    // The press starts the pour and already steers: the right edge is x 0.8.
    Press(Screen(1.0f));
    StepSeconds(1.0);
    EXPECT_TRUE(Game->IsGameStarted());
    EXPECT_EQ(Pipe().CurrentStateName(), Game->Level().AnimName);
    EXPECT_GT(Pour().Emitted(), 0);
    EXPECT_NEAR(Sack().GetTransform().Position().x, MoneySack::MaxX, 0.01f);
    // The steering is linear round the middle of the screen: a quarter of the width is (0.25 -
    // 0.5) * 2 * 0.8 = -0.4 in the room.
    Move(Screen(0.25f));
    StepSeconds(1.0);
    EXPECT_NEAR(Sack().GetTransform().Position().x, -0.4f, 0.01f);
    EXPECT_FLOAT_EQ(Sack().GetTransform().Position().y, 0.0f) << "only x follows the finger";
}

// With 60 notes a sixth is 10, and one batch may cross several sixths or none. In the uneven case
// 25 crosses 10 and 20, 24 more reaches 49 and crosses 30 and 40, the single note reaches 50 and
// the last ten reach 60, which makes six scores in all.
TEST_F(CollectMoneyMiniGameManagerTest, EverySixthScoresHoweverTheCatchesAreBatched) {
    struct Case {
        const char* Name;
        std::vector<int> Batches;
    };
    const Case cases[] = {
        {"ten at a time", {10, 10, 10, 10, 10, 10}},
        {"one by one", std::vector<int>(60, 1)},
        {"all in one frame", {60}},
        {"uneven", {25, 24, 1, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a new room, but the same fixture object serves them all, so the room is
        // rebuilt by hand and the gathered scores are cleared.
        TearDown();
        SetUp();
        Scores.clear();
        Start(1); // 60 notes
        ASSERT_EQ(Sack().OverallParticleCount(), 60);
        std::vector<int> scoredAt;
        int caught = 0;
        for (int batch : c.Batches) {
            const std::size_t before = Scores.size();
            Sack().OnMoneyEnter(batch);
            caught += batch;
            // Every score added by this batch is noted with the running catch, so a batch that
            // crosses two sixths records the same total twice.
            for (std::size_t i = before; i < Scores.size(); ++i) {
                scoredAt.push_back(caught);
            }
            // The sack is full at five sixths of the pour, 50 of 60, and stays full while further
            // notes still score.
            EXPECT_EQ(Sack().IsSackFull(), caught >= 50) << caught;
        }
        EXPECT_EQ(Scores, std::vector<int>(6, MoneySack::ScorePerSixth));
        // Only single notes show the exact catch at which a sixth is scored; larger batches can
        // jump past it.
        if (c.Batches.size() == 60) {
            EXPECT_EQ(scoredAt, (std::vector<int>{10, 20, 30, 40, 50, 60}));
        }
        StepSeconds(MoneySack::FillShowDelay + 0.1);
        // The layers stop at six, although 60 notes are more than the 50 that fill the sack.
        EXPECT_EQ(Sack().ShownFillCount(), 6);
    }
}

TEST_F(CollectMoneyMiniGameManagerTest, TheFillRisesWithTheCatch) {
    Start(1);
    Sack().OnMoneyEnter(25); // half of the 50 that fill the sack
    EXPECT_EQ(Sack().ShownFillCount(), 0) << "each layer shows a moment later";
    StepSeconds(MoneySack::FillShowDelay + 0.1);
    // Layers are measured against the 50 notes that fill the sack, not the 60 poured: 25 / 50 * 6
    // gives 3, where 25 / 60 * 6 would give only 2.
    EXPECT_EQ(Sack().ShownFillCount(), 3);
    EXPECT_FALSE(Sack().IsSackFull());
}

TEST_F(CollectMoneyMiniGameManagerTest, AFullSackWinsThreeSecondsAfterThePour) {
    Start(0);
    Press(Screen(0.5f));
    StepFrames(2);
    // Multiplying before dividing keeps the integer result exact for counts divisible by six; 5 /
    // 6 on its own would be zero.
    Sack().OnMoneyEnter(Sack().OverallParticleCount() * 5 / 6);
    Game->OnAnimationEnd();
    // The two checks lie 0.1 seconds either side of the delay, so a result that comes early fails
    // the test as surely as one that comes late.
    StepSeconds(CollectMoneyMiniGameManager::FinishDelay - 0.1);
    EXPECT_TRUE(Finished.empty());
    EXPECT_TRUE(Sack().IsEnded());
    StepSeconds(0.2);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_EQ(Total(), 5 * MoneySack::ScorePerSixth);
}

TEST_F(CollectMoneyMiniGameManagerTest, NotesAfterThePourEndsDoNotCountAndTheLevelFails) {
    Start(1);
    Press(Screen(0.5f));
    StepFrames(2);
    // One note short of the 50 needed, which still completes four sixths. The 11 notes sent after
    // the pour would bring the total to 60 if they counted.
    Sack().OnMoneyEnter(49);
    Game->OnAnimationEnd();
    Sack().OnMoneyEnter(11);
    EXPECT_FALSE(Sack().IsSackFull());
    EXPECT_EQ(Sack().CollectedCount(), 49);
    EXPECT_EQ(Total(), 4 * MoneySack::ScorePerSixth);
    // The failure plays, then the second chance; with no screens to offer
    // it on, the offer is declined and the level fails once.
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 600));
    EXPECT_TRUE(Game->IsRewardedUIOpened());
    EXPECT_EQ(Finished, std::vector<bool>{false});
    EXPECT_EQ(Ctx().Trace().RecordedOf("SecondChanceOffered").size(), 1u);
    // A repeated end of the pour must not raise a second result or ask for a restart.
    Game->OnAnimationEnd();
    StepSeconds(5.0);
    EXPECT_EQ(Finished.size(), 1u);
    EXPECT_EQ(Restarts, 0);
}

TEST_F(CollectMoneyMiniGameManagerTest, TheBotCatchesEnoughOrTooLittleByTouchAlone) {
    struct Case {
        CatalogOptions::Autoplay Mode;
        int Level;
        bool Wins;
    };
    const Case cases[] = {
        {CatalogOptions::Autoplay::Win, 3, true},
        {CatalogOptions::Autoplay::Win, 7, true},
        {CatalogOptions::Autoplay::Fail, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        TearDown();
        SetUp();
        // Results of the previous case would otherwise end the wait below at once.
        Finished.clear();
        Start(c.Level, {.Bots = c.Mode});
        ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 20));
        EXPECT_EQ(Finished, std::vector<bool>{c.Wins});
        EXPECT_EQ(Sack().IsSackFull(), c.Wins);
    }
}

TEST_F(CollectMoneyMiniGameManagerTest, TheSessionIndexWrapsRoundTheAuthoredLevels) {
    auto levels = FillTheSack::FillTheSackLevels::Load(FillTheSack::FillTheSackLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    // With ten levels, for example, index 13 would play level 3; the list needs more than three
    // levels for this check to hold.
    Start(static_cast<int>(levels.Value().size()) + 3);
    EXPECT_EQ(Game->LevelIndex(), 3);
}

// The second chance on the real rewarded-option popup: a video watched to
// the end asks the host for the level again, and nothing else happens.
class CollectMoneySecondChanceTest : public Testing::ScreensFixture {};

TEST_F(CollectMoneySecondChanceTest, AWatchedVideoRestartsTheLevelInsteadOfFailingIt) {
    Assemble();
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& root = scene.Instantiate(FillTheSack::MakePrefab({}).Template);
    // The root is switched off before the build ends, so the room is still inactive when the
    // subscriptions are made and ActivateMiniGame is called.
    root.SetActive(false);
    scene.EndBuild();
    auto* game = root.GetComponent<CollectMoneyMiniGameManager>();
    int restarts = 0;
    std::vector<bool> results;
    // Declared after the counter and the list its callbacks write to, so the subscriptions are
    // destroyed before them.
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(game->RestartedInternally.Subscribe([&] { ++restarts; }));
    subscriptions.push_back(game->Finished.Subscribe([&](bool success) { results.push_back(success); }));
    game->ActivateMiniGame(0);
    StepFrames(1);
    game->Sack()->StartMiniGame();
    // Ten notes must stay below five sixths of level 0's pour, or the room would win and the popup
    // would never open. A pour of 12 would already be filled by them.
    game->Sack()->OnMoneyEnter(10);
    game->OnAnimationEnd();
    auto* popup = Screens->GetPopupUI<UI::Popups::RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup);
    ASSERT_TRUE(StepUntil([&] { return popup->IsOpen(); }, 600));
    // The popup counts as open before its opening has played out, so the tap waits until that is
    // over.
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    TapButton(*popup->CurrentPopupObject()->GetLinks().RetryButton);
    ASSERT_TRUE(StepUntil([&] { return restarts > 0; }, 600));
    // Leaves time for a late failure or a second restart to show itself.
    StepSeconds(2.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(results.empty());
}

} // namespace
