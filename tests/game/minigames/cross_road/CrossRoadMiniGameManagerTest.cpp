/*
 * Drives the road mini-game through its manager in a headless scene, tapping the real button by
 * way of the camera and the pointer routing. Start builds the template inactive, can swap in a
 * small test road, subscribes to the manager's events and then activates it. Hop moves the
 * banknote in play, while ParkOn and Away place cars by hand so that contacts happen exactly when
 * a test wants them. The last test runs on the screens fixture instead, to take the second chance
 * through the real popup.
 */
#include "HeadlessFixture.h"
#include "../../ui/ScreensFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/cross_road/CrossRoadAutoplay.h"
#include "game/minigames/cross_road/CrossRoadCamera.h"
#include "game/minigames/cross_road/CrossRoadLevelData.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/cross_road/CrossRoadLooks.h"
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"
#include "game/minigames/cross_road/CrossRoadSuitcase.h"
#include "game/minigames/cross_road/CrossRoadTemplate.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/cross_road/ShredderCars.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "services/ads/TL_AdUtility.h"

#include <optional>

namespace {

using namespace GameMechBehaviours::MiniGames::CrossRoad;
using GameMechBehaviours::MiniGames::CatalogOptions;
using Engine::Vec3;

constexpr float StepLength = CrossRoadLevels::StepLength;

// The road alone in a headless scene, taps going through the real pointer
// routing onto the road button. Tests may swap in levels of their own.
class CrossRoadMiniGameManagerTest : public Testing::HeadlessFixture {
protected:
    // Recording has to be on before the game starts, because Traced counts only the events that
    // were recorded.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().Trace().SetRecording(true);
    }
    // The handlers point into this fixture and go first. The ad service keeps static state, which
    // is reset so that it cannot leak into the next test.
    void TearDown() override {
        _subscriptions.clear();
        Vesperline::TransportLayer::TL_AdUtility::Reset();
        HeadlessFixture::TearDown();
    }

    void Start(int levelIndex, std::optional<CrossRoadLevel> level = std::nullopt, CatalogOptions options = {}) {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab(options).Template);
        // The root is kept inactive through the build, so the level can still be exchanged before
        // ActivateMiniGame sets the game going.
        root.SetActive(false);
        scene.EndBuild();
        Manager = root.GetComponent<CrossRoadMiniGameManager>();
        ASSERT_NE(Manager, nullptr);
        if (level) {
            auto links = Manager->GetLinks();
            // The list is cut down to the one test level, so whichever index is passed wraps to
            // it.
            links.LevelPrefabs = {LevelTemplate(*level, *root.GetComponent<CrossRoadLooks>())};
            Manager->SetLinks(std::move(links));
        }
        _holdCars = level.has_value();
        _subscriptions.push_back(Manager->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Manager->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        // Subscribed before the activation, as Started is raised during it and would otherwise be
        // missed.
        _subscriptions.push_back(Manager->Started.Subscribe([this] { ++Starts; }));
        _subscriptions.push_back(Manager->RestartedInternally.Subscribe([this] { ++Restarts; }));
        Manager->ActivateMiniGame(levelIndex);
        StepFrames(1);
        if (_holdCars) {
            // Test roads keep their cars parked until a test moves one.
            for (ShredderCars* car : Level().SheredderCars) {
                Away(*car);
            }
        }
    }

    CrossRoadLevelData& Level() { return *Manager->LevelData(); }
    // Banknotes are numbered in the order they are played. A reference stays usable after its
    // banknote is dead or delivered.
    RoadMoney& Money(int i) { return *Level().RoadMoneys[static_cast<std::size_t>(i)]; }
    ShredderCars& Car(int i) { return *Level().SheredderCars[static_cast<std::size_t>(i)]; }
    float Z(const RoadMoney& money) { return money.GetTransform().Position().z; }

    void TapButton() {
        Engine::GameObject* button = Manager->Owner().FindDeep("RoadButton");
        ASSERT_NE(button, nullptr);
        // The screen point is worked out anew for each tap, because the camera follows the
        // banknote and an old point could miss the button.
        const Vec3 s = Manager->MiniGameCamera()->WorldToScreenPoint(button->GetTransform().Position());
        Tap(Engine::Vec2(s.x, s.y));
    }
    // Taps once the banknote in play is ready, then waits for the hop.
    void Hop() {
        // A tap during a hop is ignored, so the helper first waits until a banknote is in play and
        // standing. The wait ends with a failure after 120 frames.
        ASSERT_TRUE(StepUntil([this] { return Manager->CurrentMoney() != nullptr && !Manager->CurrentMoney()->IsJumping(); }, 120));
        TapButton();
        // A little longer than a hop takes, so the banknote has landed when the helper returns.
        StepSeconds(0.35);
    }
    // Stops a car on top of the object and lets the physics see it.
    void ParkOn(ShredderCars& car, const Engine::GameObject& target) {
        // The car is driven by a tween, which would overwrite the new position on the next frame
        // unless it is paused first.
        Ctx().Tweens().PauseOwner(car.Owner().Id());
        car.GetTransform().SetPosition(target.GetTransform().Position());
        StepFrames(3);
    }
    // Stops a car far from the road.
    void Away(ShredderCars& car) {
        Ctx().Tweens().PauseOwner(car.Owner().Id());
        // Far beyond the finish line of a three-row test road, so no banknote can come near it.
        car.GetTransform().SetPosition(Vec3(3.0f, 0.0f, 60.0f));
        StepFrames(3);
    }
    int Traced(const char* event) { return static_cast<int>(Ctx().Trace().RecordedOf(event).size()); }

    // A road of three rows with one car in the middle row (held away from
    // the road by the fixture).
    static CrossRoadLevel QuietRoad(int moneys) {
        // With three rows the finish line lies three steps from the start, so each delivery takes
        // three hops. The car stands in row 2, and a test that wants a loss moves it where it is
        // needed.
        return {.Moneys = moneys,
                .Rows = 3,
                .Cars = {{.Row = 2, .X = 3.0f, .GoingLeft = false, .AnimTime = 12.0f, .Length = 1.0f}}};
    }

    CrossRoadMiniGameManager* Manager = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;
    int Starts = 0;
    int Restarts = 0;

private:
    // Set for test levels only. The authored roads keep their traffic running, which the bot's
    // test depends on.
    bool _holdCars = false;
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(CrossRoadMiniGameManagerTest, ActivationPutsTheFirstBanknoteOnTheStartAndTheQueueBehind) {
    Start(0);
    EXPECT_EQ(Starts, 1);
    auto levels = CrossRoadLevels::Load(CrossRoadLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const CrossRoadLevel& authored = levels.Value()[0];
    ASSERT_EQ(static_cast<int>(Level().RoadMoneys.size()), authored.Moneys);
    EXPECT_EQ(static_cast<int>(Level().SheredderCars.size()), static_cast<int>(authored.Cars.size()));
    EXPECT_EQ(Manager->CurrentMoney(), &Money(0));
    EXPECT_EQ(Money(0).Manager(), Manager);
    EXPECT_EQ(Money(1).Manager(), nullptr) << "queued banknotes are not in play";
    EXPECT_FLOAT_EQ(Z(Money(0)), 0.0f);
    EXPECT_LT(Z(Money(1)), 0.0f);
    // The start is row 0 and the finish line lies as many steps ahead as the level has rows.
    EXPECT_FLOAT_EQ(Level().FinishLine->GetTransform().Position().z, static_cast<float>(authored.Rows) * StepLength);
    EXPECT_EQ(Manager->Suitcase()->CollectedText(), "0/3");
    EXPECT_GT(Manager->Suitcase()->GetTransform().Position().z, Level().FinishLine->GetTransform().Position().z);
    EXPECT_TRUE(Manager->HideRestartButton());
    EXPECT_FALSE(Manager->HasOwnRestartSystem());
}

TEST_F(CrossRoadMiniGameManagerTest, AnIndexPastTheTemplatesWrapsRound) {
    auto levels = CrossRoadLevels::Load(CrossRoadLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int count = static_cast<int>(levels.Value().size());
    Start(count + 2);
    // The index wraps by the number of authored levels, so count + 2 plays index 2.
    EXPECT_EQ(Manager->PlayedLevel(), 2);
    EXPECT_EQ(static_cast<int>(Level().SheredderCars.size()), static_cast<int>(levels.Value()[2].Cars.size()));
}

TEST_F(CrossRoadMiniGameManagerTest, ATapIsOneStepAndTapsDuringAHopAreIgnored) {
    Start(0, QuietRoad(3));
    CrossRoadCamera* camera = Manager->Camera();
    ASSERT_NE(camera, nullptr);
    TapButton();
    EXPECT_TRUE(Money(0).IsJumping());
    // If these two taps were queued, the banknote would end up further than one step, which the
    // distance below would reveal.
    TapButton();
    TapButton();
    StepSeconds(0.4);
    EXPECT_FALSE(Money(0).IsJumping());
    EXPECT_NEAR(Z(Money(0)), StepLength, 1e-4f);
    // The camera keeps a fixed distance behind the banknote in z, while its height stays as it was
    // at the start.
    EXPECT_NEAR(camera->GetTransform().Position().z, StepLength - RoadMoney::CameraBehind, 1e-4f);
    EXPECT_NEAR(camera->GetTransform().Position().y, camera->StartPosition().y, 1e-4f);
    Hop();
    EXPECT_NEAR(Z(Money(0)), 2.0f * StepLength, 1e-4f);
}

TEST_F(CrossRoadMiniGameManagerTest, ThreeDeliveriesFillTheSuitcaseAndWinOnceAfterItCloses) {
    // Four banknotes for three places leave one over, which shows that the game ends at the third
    // delivery and not when the queue is empty.
    Start(0, QuietRoad(4));
    for (int delivered = 0; delivered < 3; ++delivered) {
        SCOPED_TRACE(delivered);
        RoadMoney& money = Money(delivered);
        for (int step = 0; step < 3; ++step) {
            Hop();
        }
        // The banknote becomes a child of its slot as soon as it lands, but still has to travel
        // there. That is why its local position is compared only after another 0.6 s.
        EXPECT_EQ(money.Owner().Parent(), Manager->Suitcase()->Position(delivered)) << "in its suitcase slot";
        EXPECT_FALSE(money.Dead);
        StepSeconds(0.6);
        EXPECT_NEAR(glm::length(money.GetTransform().LocalPosition()), 0.0f, 1e-3f) << "at rest in the slot";
        if (delivered < 2) {
            EXPECT_EQ(Manager->CurrentMoney(), &Money(delivered + 1));
            EXPECT_FLOAT_EQ(Z(Money(delivered + 1)), 0.0f) << "the next one is on the start";
        }
    }
    EXPECT_EQ(Manager->MoneyCounter(), 3);
    EXPECT_EQ(Manager->Suitcase()->CollectedText(), "3/3");
    EXPECT_TRUE(Manager->IsGameFinished());
    EXPECT_TRUE(Results.empty()) << "the win waits for the suitcase to close";
    const float fourthZ = Z(Money(3));
    TapButton();
    EXPECT_FLOAT_EQ(Z(Money(3)), fourthZ) << "taps after the game is decided do nothing";
    StepSeconds(CrossRoadMiniGameManager::FinishDelay);
    EXPECT_EQ(Results, std::vector<bool>{true});
    // The additional time would bring out a second finish if one were still scheduled.
    StepSeconds(2.0);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Scores.empty()) << "the road never scores";
    EXPECT_EQ(Traced("CrossRoadDelivered"), 3);
}

TEST_F(CrossRoadMiniGameManagerTest, AShreddedBanknoteMakesWayForTheNextAndTheQueueClosesUp) {
    Start(0, QuietRoad(4));
    Hop();
    // The car comes for the banknote in play.
    ParkOn(Car(0), Money(0).Owner());
    EXPECT_TRUE(Money(0).Dead);
    EXPECT_TRUE(Car(0).IsEating());
    EXPECT_EQ(Traced("CrossRoadShredded"), 1);
    EXPECT_EQ(Manager->CurrentMoney(), &Money(1));
    EXPECT_EQ(Manager->CurrentMoneyIndex(), 1);
    // The replacement goes to the start at once, without waiting for the car to finish eating.
    EXPECT_FLOAT_EQ(Z(Money(1)), 0.0f);
    // Taps move the new one, never the dead one.
    const Vec3 deadAt = Money(0).GetTransform().Position();
    // The car has to leave row 1 first, or it would also catch the next banknote on its hop there.
    Away(Car(0));
    StepSeconds(0.5);
    Hop();
    EXPECT_EQ(Money(0).GetTransform().Position(), deadAt);
    EXPECT_NEAR(Z(Money(1)), StepLength, 1e-4f);
    // The rest of the queue took the places in front.
    EXPECT_NEAR(glm::length(Money(2).GetTransform().Position() - Vec3(-0.75f, 0.0f, -0.05f)), 0.0f, 1e-3f);
    StepSeconds(1.0);
    EXPECT_FALSE(Car(0).IsEating()) << "it drives on after eating";
    EXPECT_TRUE(Results.empty());
}

TEST_F(CrossRoadMiniGameManagerTest, CarsLeaveQueuedDeliveredAndDeadBanknotesAlone) {
    Start(0, QuietRoad(5));
    // A queued banknote: nothing happens to it nor to the one in play.
    ParkOn(Car(0), Money(2).Owner());
    EXPECT_FALSE(Money(2).Dead);
    EXPECT_FALSE(Money(0).Dead);
    EXPECT_FALSE(Car(0).IsEating());
    EXPECT_EQ(Manager->CurrentMoney(), &Money(0));
    Away(Car(0));
    // A delivered banknote on the finish line, caught the moment it landed.
    for (int step = 0; step < 3; ++step) {
        Hop();
    }
    ASSERT_EQ(Manager->MoneyCounter(), 1);
    // The car comes before the banknote has settled in its slot. A delivery that has been counted
    // must not be taken back.
    ParkOn(Car(0), Money(0).Owner());
    EXPECT_FALSE(Money(0).Dead);
    EXPECT_EQ(Manager->MoneyCounter(), 1);
    EXPECT_FALSE(Money(1).Dead);
    // A dead one is caught only once.
    Away(Car(0));
    Hop();
    ParkOn(Car(0), Money(1).Owner());
    ASSERT_TRUE(Money(1).Dead);
    Away(Car(0));
    // The car was moved away and returns to make a new contact. A second shredding would raise the
    // count and cost another banknote.
    ParkOn(Car(0), Money(1).Owner());
    EXPECT_EQ(Traced("CrossRoadShredded"), 1);
    EXPECT_EQ(Manager->CurrentMoney(), &Money(2));
    EXPECT_FALSE(Money(2).Dead);
}

// Three deliveries are needed, so the level is lost once fewer than three banknotes can still
// arrive. Three banknotes allow no loss, and four allow one, which makes the second loss the end.
TEST_F(CrossRoadMiniGameManagerTest, TooFewBanknotesLeftOffersTheSecondChanceWhichFailsWithoutScreens) {
    const struct Case {
        const char* Name;
        int Moneys;
        int Deaths; // before the offer
    } cases[] = {
        {"exactly three: the first loss", 3, 1},
        {"four: the second loss", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a new scene, so the fixture is rebuilt by hand. The recorded results
        // belong to the test object and survive that, hence the separate clear.
        TearDown();
        SetUp();
        Results.clear();
        Start(0, QuietRoad(c.Moneys));
        for (int death = 0; death < c.Deaths; ++death) {
            ASSERT_EQ(Results.size(), 0u);
            // Checked before each loss, so an offer that comes too early is caught as well as one
            // that never comes.
            ASSERT_FALSE(Manager->IsGameFinished()) << "death " << death;
            Hop();
            ParkOn(Car(0), Money(death).Owner());
            ASSERT_TRUE(Money(death).Dead);
            Away(Car(0));
        }
        EXPECT_TRUE(Manager->IsGameFinished());
        EXPECT_EQ(Manager->CurrentMoney(), nullptr);
        EXPECT_TRUE(Results.empty()) << "the popup waits for the shredding to be seen";
        // The results are still empty before this wait. The offer, its refusal and the failed
        // finish all fall within it.
        StepSeconds(CrossRoadMiniGameManager::OfferDelay + 0.1);
        EXPECT_EQ(Traced("SecondChanceOffered"), 1);
        // No screen manager here: the offer is declined at once.
        EXPECT_EQ(Results, std::vector<bool>{false});
        EXPECT_EQ(Restarts, 0);
        // A tap after the finish must neither move anything nor report another result.
        TapButton();
        StepSeconds(1.0);
        EXPECT_EQ(Results.size(), 1u);
    }
}

TEST_F(CrossRoadMiniGameManagerTest, TheBotCrossesTheAuthoredRoadsByTheButtonAlone) {
    const struct Case {
        CatalogOptions::Autoplay Bots;
        int Level;
        bool Success;
    } cases[] = {
        {CatalogOptions::Autoplay::Win, 3, true},
        {CatalogOptions::Autoplay::Fail, 1, false},
    };
    // One road is played to win and another to fail, with a limit of 7200 frames each. The bot
    // gets no help from the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        TearDown();
        SetUp();
        Results.clear();
        Start(c.Level, std::nullopt, {.Bots = c.Bots});
        ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 120));
        EXPECT_EQ(Results, std::vector<bool>{c.Success});
        EXPECT_EQ(Traced("CrossRoadDelivered"), c.Success ? 3 : 0);
        // The failing bot loses banknotes until only two are left, because three can then no
        // longer be delivered. A level with four therefore ends after two losses, and a winning
        // run must lose none.
        EXPECT_EQ(Traced("CrossRoadShredded"), c.Success ? 0 : static_cast<int>(Level().RoadMoneys.size()) - 2);
    }
}

// The second chance through the real rewarded-option popup and ad network.
class CrossRoadSecondChanceTest : public Testing::ScreensFixture {};

TEST_F(CrossRoadSecondChanceTest, AWatchedVideoRestartsTheLevel) {
    Assemble();
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& root = scene.Instantiate(MakePrefab({}).Template);
    root.SetActive(false);
    scene.EndBuild();
    auto* manager = root.GetComponent<CrossRoadMiniGameManager>();
    auto links = manager->GetLinks();
    // With three banknotes a single loss already leads to the offer, which keeps the way to the
    // popup short. The car belongs to row 1, where the first hop ends.
    const CrossRoadLevel three{.Moneys = 3, .Rows = 3, .Cars = {{.Row = 1, .X = 3.0f, .GoingLeft = false}}};
    links.LevelPrefabs = {LevelTemplate(three, *root.GetComponent<CrossRoadLooks>())};
    manager->SetLinks(std::move(links));
    int restarts = 0;
    int finishes = 0;
    auto restarted = manager->RestartedInternally.Subscribe([&restarts] { ++restarts; });
    // Both events are counted, because a restart has to take the place of the finish and not come
    // in addition to it.
    auto finished = manager->Finished.Subscribe([&finishes](bool) { ++finishes; });
    manager->ActivateMiniGame(0);
    StepFrames(1);
    // The car stops on the banknote's first step: with three banknotes the
    // first loss is the end.
    ShredderCars& car = *manager->LevelData()->SheredderCars.front();
    Ctx().Tweens().PauseOwner(car.Owner().Id());
    car.GetTransform().SetPosition(Vec3(0.0f, 0.0f, StepLength));
    // The frames let the physics take in the car's new place before the banknote jumps onto it.
    StepFrames(3);
    // Called directly and not through the button, since this test is about the popup and not about
    // the road's input.
    manager->JumpCurrentMoney();
    StepSeconds(0.4);
    ASSERT_TRUE(manager->LevelData()->RoadMoneys.front()->Dead);
    StepSeconds(CrossRoadMiniGameManager::OfferDelay + 0.1);
    auto& popup = *Screens->GetPopupUI<UI::Popups::RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup);
    ASSERT_TRUE(popup.IsOpen());
    // The popup has to finish opening before its button is tapped.
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    TapButton(*popup.CurrentPopupObject()->GetLinks().RetryButton);
    // The restart arrives only when the video has run and paid its reward, so the test waits up to
    // 300 frames for it.
    ASSERT_TRUE(StepUntil([&restarts] { return restarts > 0; }, 60 * 5)) << "the video paid";
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(finishes, 0);
}

} // namespace
