/*
 * Plays the shell game in a headless scene by stepping the clock and tapping screen points, then
 * compares scores, results and animator states. Table builds the game and gathers its events, and
 * two fixtures drive it: one without screens, where a second try is declined at once, and one with
 * the real popup and ads. Picks count only once the shuffle and the waits after it are over, so
 * the tests step past UntilPickable before a tap that should score.
 */
#include "HeadlessFixture.h"
#include "../../ui/ScreensFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/money_cup/Level.h"
#include "game/minigames/money_cup/MoneyCupLevels.h"
#include "game/minigames/money_cup/MoneyCupLooks.h"
#include "game/minigames/money_cup/MoneyCupMiniGame.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"
#include "game/minigames/money_cup/MoneyCupTemplate.h"
#include "game/minigames/money_cup/Suitcase.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "services/ads/TL_AdUtility.h"

#include <fmt/format.h>
#include <numeric>
#include <optional>

namespace {

using namespace GameMechBehaviours::MiniGames::MoneyCup;
using GameMechBehaviours::MiniGames::CatalogOptions;

// What every money cup test does: build the table in the scene (a level of
// the test's own if given), activate it, and tap suitcases where a finger
// would.
struct Table {
    // These point into the scene and own nothing. They are set by Build, and the helpers below may
    // be called only after it.
    MoneyCupMiniGame* Game = nullptr;
    MoneyCupMiniGameController* Controller = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;
    int Starts = 0;
    // The handlers capture this Table's address, so it has to stay where it is while they are
    // subscribed.
    std::vector<Engine::Subscription> Subscriptions;

    // The root is switched off while the scene is still being built, which leaves time to swap the
    // levels and subscribe before ActivateMiniGame. Subscribing later could miss the Started
    // event.
    void Build(Engine::Scene& scene, int levelIndex, std::optional<MoneyCupLevel> level, CatalogOptions options = {}) {
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab(options).Template);
        root.SetActive(false);
        scene.EndBuild();
        Game = root.GetComponent<MoneyCupMiniGame>();
        ASSERT_NE(Game, nullptr);
        Controller = Game->controller;
        if (level) {
            // The links are taken, changed and set back as a whole. The list then holds the test's
            // level alone, so index 0 plays it.
            auto links = Controller->GetLinks();
            links.levels = {LevelTemplate(*level, *root.GetComponent<MoneyCupLooks>())};
            Controller->SetLinks(std::move(links));
        }
        Subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        Subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        Subscriptions.push_back(Game->Started.Subscribe([this] { ++Starts; }));
        Game->ActivateMiniGame(levelIndex);
    }
    Level& CurrentLevel() const { return *Controller->currentLevelBeheviour; }
    Suitcase& Case(int i) const { return *CurrentLevel().suitcases[static_cast<std::size_t>(i)]; }
    Suitcase& Right() const { return *CurrentLevel().trueSuitcaseTransform->GetComponent<Suitcase>(); }
    // Gives the first suitcase without the money: Case(1) when the money is in Suitcase0,
    // otherwise Case(0). In the Simple level this leaves Case(2) as a further empty one.
    Suitcase& Wrong() const { return Right().Owner().Name == "Suitcase0" ? Case(1) : Case(0); }
    // Aims 0.3 units above the suitcase's own position and projects that through the game's
    // camera, so a tap takes the same route as a finger.
    Engine::Vec2 ScreenPoint(const Suitcase& suitcase) const {
        const Engine::Vec3 s = Controller->miniGameCamera()->WorldToScreenPoint(suitcase.GetTransform().Position() +
                                                                                Engine::Vec3(0.0f, 0.3f, 0.0f));
        return {s.x, s.y};
    }
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }
    static std::string State(const Suitcase& suitcase) { return suitcase.GetAnimator()->CurrentStateName(); }
    // The whole wait before the first pick may be taken.
    float UntilPickable() const {
        // Reads the level's own animation time, so the sum follows whichever level was built.
        return MoneyCupMiniGameController::ShuffleDelay + CurrentLevel().startAnimTime + Level::SettleTime +
               Level::PickDelay;
    }
};

// Three suitcases, the money in the middle one and carried to the left.
MoneyCupLevel Simple() { return {.Suitcases = 3, .Money = 1, .SwapTime = 0.5f, .Swaps = {{0, 1}}}; }

class MoneyCupMiniGameControllerTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        // Must be on before the game plays, because RecordedOf later reads the second-chance
        // events back.
        Ctx().Trace().SetRecording(true);
    }
    void TearDown() override {
        // Emptied first, so the handlers and pointers are gone before the scene they refer to.
        T = Table{};
        // The ad utility is reached through static calls, so its state is not tied to the fixture
        // and is reset by hand.
        Vesperline::TransportLayer::TL_AdUtility::Reset();
        HeadlessFixture::TearDown();
    }
    void Start(int levelIndex, std::optional<MoneyCupLevel> level = std::nullopt, CatalogOptions options = {}) {
        T.Build(GetScene(), levelIndex, std::move(level), options);
        StepFrames(1);
    }

    Table T;
};

TEST_F(MoneyCupMiniGameControllerTest, TapsBeforeAndDuringTheShuffleDoNothing) {
    Start(0, Simple());
    EXPECT_EQ(T.Starts, 1);
    Level& level = T.CurrentLevel();
    // The money starts at 1 and the swap of 0 and 1 carries it to 0, so Case(0) is the true one
    // below.
    EXPECT_EQ(MoneyCupLevels::FinalMoneyPlace(Simple()), 0);
    EXPECT_EQ(level.trueSuitcaseTransform, &T.Case(0).Owner());
    EXPECT_TRUE(T.Case(0).isSuccess);
    EXPECT_FALSE(T.Case(1).isSuccess);
    EXPECT_FALSE(level.objectToEnable->ActiveSelf()) << "the stand-ins play the shuffle";
    const float pickable = T.UntilPickable();
    // During the first second, then during the shuffle, tapping where the
    // suitcases will be.
    for (float at : {0.5f, 1.5f, pickable - 0.3f}) {
        // The times are absolute, so the step is what remains after the frames that Start and
        // earlier taps have used.
        StepSeconds(at - GetTime().TimeSinceStart());
        Tap(T.ScreenPoint(T.Case(0)));
        Tap(T.ScreenPoint(T.Case(1)));
        EXPECT_TRUE(T.Scores.empty()) << at;
        EXPECT_FALSE(T.Controller->isObjectsInteractable) << at;
    }
    // The last tap came 0.3 s before picking opens, so 60 frames are ample.
    ASSERT_TRUE(StepUntil([this] { return T.Controller->isObjectsInteractable; }, 60));
    EXPECT_TRUE(level.objectToEnable->ActiveSelf());
    EXPECT_FALSE(level.objectsToDisable.front()->ActiveSelf());
    // The animators need a frame to enter the state they were just told to play.
    StepFrames(1);
    for (Suitcase* suitcase : level.suitcases) {
        EXPECT_EQ(Table::State(*suitcase), "Shaking");
    }
}

TEST_F(MoneyCupMiniGameControllerTest, TheShuffleEndsWithTheMoneyCaseOnTheTruePlace) {
    // The stand-in the money fell into stands where the true suitcase is.
    auto levels = MoneyCupLevels::Load(MoneyCupLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const std::size_t last = levels.Value().size() - 1;
    const MoneyCupLevel& level = levels.Value()[last];
    Start(static_cast<int>(last));
    Engine::GameObject* standIn = T.CurrentLevel().objectsToDisable.front()->Find(fmt::format("Case{}", level.Money));
    ASSERT_NE(standIn, nullptr);
    // The extra 0.05 s makes sure the last swap has arrived.
    StepSeconds(MoneyCupMiniGameController::ShuffleDelay + T.CurrentLevel().startAnimTime + 0.05);
    EXPECT_NEAR(glm::length(standIn->GetTransform().Position() - T.CurrentLevel().trueSuitcaseTransform->GetTransform().Position()),
                0.0f, 1e-3f);
}

TEST_F(MoneyCupMiniGameControllerTest, OnePickPerTryScoredAndSettledTwoSecondsLater) {
    const struct Case {
        const char* Name;
        bool Right;
        int Score;
        const char* State;
        bool Success;
    } cases[] = {
        {"the money", true, MoneyCupMiniGameController::RightScore, "Success", true},
        {"an empty one", false, MoneyCupMiniGameController::WrongScore, "Empty", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Gives each case a new scene and clock. The pairs stay balanced, since the test framework
        // has already called SetUp once and will call TearDown once more at the end.
        TearDown();
        SetUp();
        Start(0, Simple());
        StepSeconds(T.UntilPickable() + 0.1);
        Suitcase& picked = c.Right ? T.Right() : T.Wrong();
        Tap(T.ScreenPoint(picked));
        // The score comes with the tap itself, while the result waits for ResultDelay.
        EXPECT_EQ(T.Scores, std::vector<int>{c.Score});
        EXPECT_FALSE(T.Controller->isObjectsInteractable);
        StepFrames(1);
        EXPECT_EQ(Table::State(picked), c.State);
        // Further taps, on the others too, are not picks.
        Tap(T.ScreenPoint(T.Case(2)));
        // Taps the opposite choice as well: a late right tap must not rescue a wrong pick, nor a
        // wrong one spoil a right pick.
        Tap(T.ScreenPoint(c.Right ? T.Wrong() : T.Right()));
        EXPECT_EQ(T.Scores.size(), 1u);
        // Stops short of the delay to show that nothing is settled early. The 0.4 s that follows
        // then crosses it.
        StepSeconds(MoneyCupMiniGameController::ResultDelay - 0.3);
        EXPECT_TRUE(T.Results.empty());
        // Without a screen manager the second try is declined at once.
        StepSeconds(0.4);
        EXPECT_EQ(T.Results, std::vector<bool>{c.Success});
        // The offer is traced even though it is declined at once, and winning makes none.
        EXPECT_EQ(static_cast<int>(Ctx().Trace().RecordedOf("SecondChanceOffered").size()), c.Right ? 0 : 1);
        // Time enough for a second result to show up if the game could finish twice.
        StepSeconds(2.0);
        EXPECT_EQ(T.Results.size(), 1u);
    }
}

TEST_F(MoneyCupMiniGameControllerTest, AnIndexPastTheTemplatesWrapsRound) {
    auto levels = MoneyCupLevels::Load(MoneyCupLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int count = static_cast<int>(levels.Value().size());
    // With ten levels this asks for 14, which wraps to 4.
    Start(count + 4);
    EXPECT_EQ(T.Controller->PlayedLevel(), 4);
    EXPECT_EQ(static_cast<int>(T.CurrentLevel().suitcases.size()), levels.Value()[4].Suitcases);
}

TEST_F(MoneyCupMiniGameControllerTest, TheBotFollowsTheMoneyToWinAndPicksAnotherToLose) {
    auto levels = MoneyCupLevels::Load(MoneyCupLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int hardest = static_cast<int>(levels.Value().size()) - 1;
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        TearDown();
        SetUp();
        // The bot plays on the last level, which has the hardest shuffle, so losing has to be a
        // choice and not a failure to keep up.
        Start(hardest, std::nullopt, {.Bots = win ? CatalogOptions::Autoplay::Win : CatalogOptions::Autoplay::Fail});
        ASSERT_TRUE(StepUntil([this] { return !T.Results.empty(); }, 60 * 20));
        EXPECT_EQ(T.Results, std::vector<bool>{win});
        // A total of exactly 100 or -50 also shows that the bot picked once.
        EXPECT_EQ(T.Total(), win ? 100 : -50);
    }
}

// The second try through the real rewarded-option popup and ad network.
class MoneyCupSecondTryTest : public Testing::ScreensFixture {
protected:
    void TearDown() override {
        T = Table{};
        ScreensFixture::TearDown();
    }
    // Dereferences what the screen manager returns, so Assemble has to come first.
    UI::Popups::RewardedOptionPopupUI& Popup() {
        return *Screens->GetPopupUI<UI::Popups::RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup);
    }

    Table T;
};

TEST_F(MoneyCupSecondTryTest, AWatchedVideoGivesAnotherPickAndTheLostFiftyStayLost) {
    // The screens must exist before the pick, or the second try would be declined without a popup.
    Assemble();
    T.Build(GetScene(), 0, Simple());
    StepSeconds(T.UntilPickable() + 0.1);
    Tap(T.ScreenPoint(T.Wrong()));
    StepSeconds(MoneyCupMiniGameController::ResultDelay + 0.1);
    ASSERT_TRUE(Popup().IsOpen());
    // The button is tapped only after the popup has finished opening.
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    TapButton(*Popup().CurrentPopupObject()->GetLinks().RetryButton);
    ASSERT_TRUE(StepUntil([this] { return T.Controller->isObjectsInteractable; }, 60 * 5)) << "the video paid";
    // The failure is held back while the second try is open, so no result may have been reported
    // yet.
    EXPECT_TRUE(T.Results.empty());
    StepFrames(1);
    EXPECT_EQ(Table::State(T.Wrong()), "Shaking") << "every suitcase shakes again";
    Tap(T.ScreenPoint(T.Right()));
    StepSeconds(MoneyCupMiniGameController::ResultDelay + 0.1);
    EXPECT_EQ(T.Results, std::vector<bool>{true});
    // The first pick's -50 is kept and the second adds 100, which leaves 50.
    EXPECT_EQ(T.Scores, (std::vector<int>{-50, 100}));
    EXPECT_EQ(T.Total(), 50);
}

} // namespace
