/*
 * Drives the whole shredder throw in a headless scene, from a pointer drag to the final result.
 * Start builds the prefab and records its score and finish events; Throw waits until the game is
 * ready, asks the autoplay for the drag that leads to a chosen point, performs it and waits for
 * the throw counter to grow. The tests then compare the counters, the recorded events and the
 * trace. They cover the aiming limits, a blocked press, winning, the second chance, overlapping
 * checks and a throw that touches nothing.
 */
#include "../../ui/ScreensFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/throw_bulk_to_shredder/BulkPositionsController.h"
#include "game/minigames/throw_bulk_to_shredder/BulkThrowed.h"
#include "game/minigames/throw_bulk_to_shredder/InputManager.h"
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"
#include "game/minigames/throw_bulk_to_shredder/ShredderPositionController.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkAutoplay.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredder.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderTemplate.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "sdk/haptics/LocalHaptics.h"

#include <memory>
#include <numeric>

namespace Testing {
namespace {

using ThrowBulk::ThrowBulkAutoplay;

// The shredder throw built from the real template beside the real screens
// (so the second chance has its popup), activated as the host does; every
// throw is a press, a pull and a release through the pointer queue.
class ThrowBulkToShredderControllerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The input state is static and outlives a scene, so it is reset both before and after a
        // test to keep one test's press out of the next.
        ThrowBulk::InputManager::Reset();
        _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
        Managers::VibrationManager::SetUp(Ctx(), *_haptics);
    }
    void TearDown() override {
        // The handlers write into Scores and Results, so they are cut off before the base
        // teardown. The haptics object goes last because the vibration manager was handed it in
        // SetUp.
        _subscriptions.clear();
        ScreensFixture::TearDown();
        ThrowBulk::InputManager::Reset();
        _haptics.reset();
    }

    void Start(int levelIndex, bool withScreens = true) {
        if (withScreens) {
            Assemble();
        }
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(ThrowBulk::MakePrefab({}).Template);
        // Kept inactive until the handlers below are subscribed, so that ActivateMiniGame is what
        // starts the game and no event it raises is missed.
        root.SetActive(false);
        scene.EndBuild();
        _root = &root;
        Game = root.GetComponent<ThrowBulk::ThrowBulkToShredder>();
        Controller = root.GetComponent<ThrowBulkToShredderController>();
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        Game->ActivateMiniGame(levelIndex);
        StepFrames(1);
    }

    RouteControl& Route() { return *Controller->GetLinks().routeControl; }
    ThrowBulk::ShredderPositionController& Shredder() { return *Controller->GetLinks().shredderPositionController; }
    ThrowBulk::BulkThrowed& Bulk() { return *_root->GetComponentInChildren<ThrowBulk::BulkThrowed>(); }
    Engine::GameObject* Find(std::string_view name) { return Find(*_root, name); }
    static Engine::GameObject* Find(Engine::GameObject& from, std::string_view name) {
        // Depth first, the starting object included: with duplicate names the first one in child
        // order wins, and nullptr means none was found.
        if (from.Name == name) {
            return &from;
        }
        for (const auto& child : from.Children()) {
            if (Engine::GameObject* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    Engine::Vec2 ScreenSize() { return Engine::Vec2(static_cast<float>(Ctx().ScreenWidth()), static_cast<float>(Ctx().ScreenHeight())); }
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }

    bool ReadyToThrow() {
        return StepUntil([this] {
            // Input may already be allowed while the shredder is still on its way to the next
            // station. Waiting for it to stand still as well keeps an aim taken now valid for the
            // whole flight.
            return Route().inputAllowed && !Bulk().IsInFlight() && !Bulk().IsTriggered() && !Shredder().IsMoving();
        });
    }
    // Press, pull by the screen fractions (start minus end), release.
    void Pull(Engine::Vec2 pull, int holdFrames = 3) {
        const Engine::Vec2 from = ScreenSize() * 0.5f;
        // The pull is subtracted, so a positive x drags to the left. On a 1000 by 1000 screen a
        // pull of (0.3, 0.4) goes from (500, 500) to (200, 100).
        const Engine::Vec2 to = from - pull * ScreenSize();
        Press(from);
        StepFrames(1);
        Move(to);
        StepFrames(holdFrames);
        Release(to);
        StepFrames(1);
    }
    Engine::Vec2 PullAt(float sideways) {
        // Aims relative to where the shredder is at this moment, so the result is stale once it
        // moves. An offset of 0 is the middle of the mouth.
        Engine::Vec3 mouth = Shredder().shredderModel->GetTransform().Position() + Engine::Vec3(sideways, 0.9f, 0.0f);
        auto pull = ThrowBulkAutoplay::PullFor(Route(), Engine::Vec3(0.0f, 1.0f, 0.0f), mouth, 0.15f);
        EXPECT_TRUE(pull);
        // An unreachable target has already failed the test above; the zero pull only lets the
        // helper return a value.
        return pull.value_or(Engine::Vec2(0.0f));
    }
    // One whole throw, into the mouth or well beside it; returns once the
    // bundle has settled.
    void Throw(bool hit) {
        ASSERT_TRUE(ReadyToThrow());
        const Engine::Vec2 pull = PullAt(hit ? 0.0f : 1.7f);
        // Read before the pull, because the wait below looks for growth over this value. A failed
        // ASSERT leaves only this helper, and the calling test runs on.
        const int throws = Controller->ThrowCounter();
        Pull(pull);
        ASSERT_TRUE(StepUntil([&] { return Controller->ThrowCounter() > throws; }, 600));
    }
    UI::Popups::RewardedOptionPopupUI& Popup() {
        return *Screens->GetPopupUI<UI::Popups::RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup);
    }

    ThrowBulk::ThrowBulkToShredder* Game = nullptr;
    ThrowBulkToShredderController* Controller = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;

private:
    Engine::GameObject* _root = nullptr;
    std::unique_ptr<Haptics::LocalHaptics> _haptics;
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(ThrowBulkToShredderControllerTest, APullAimsWithinTheLimits) {
    struct Case {
        const char* Name;
        Engine::Vec2 Pull;
        float EndX;
        float EndZ;
        float MidY;
    };
    // Expected ends stay within -2.5 to 2.5 sideways and 2 to 8 in depth. A sideways pull of 0.02
    // gives 0.5, while 0.3 stops at 2.5. The arc height is a quarter of the depth in each row: 2
    // gives 0.5, 3.9 gives 0.975 and 8 gives 2.
    const Case cases[] = {
        {"no movement: the nearest end, the lowest arc", Engine::Vec2(0.0f), 0.0f, 2.0f, 0.5f},
        {"far past the limits, pulled left", Engine::Vec2(0.3f, 0.4f), 2.5f, 8.0f, 2.0f},
        {"far past the limits, pulled right", Engine::Vec2(-0.3f, 0.4f), -2.5f, 8.0f, 2.0f},
        {"a small pull back", Engine::Vec2(0.02f, 0.05f), 0.5f, 3.9f, 0.975f},
    };
    Start(0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(ReadyToThrow());
        Pull(c.Pull);
        const auto throws = Ctx().Trace().RecordedOf("ThrowBulkThrow");
        ASSERT_FALSE(throws.empty());
        // The fallback of 99 lies far outside the expected values, so a field absent from the
        // trace fails the comparison instead of passing as zero.
        EXPECT_NEAR(throws.back().value("endX", 99.0), c.EndX, 1e-3);
        EXPECT_NEAR(throws.back().value("endZ", 99.0), c.EndZ, 1e-3);
        EXPECT_NEAR(throws.back().value("midY", 99.0), c.MidY, 1e-3);
        // The middle point sits at half the depth but at 0.7 of the sideways distance, so the path
        // bows outwards: an end at (2.5, 8) has its middle at (1.75, 4), where a straight line
        // would have 1.25.
        EXPECT_NEAR(Route().PointMid().z, c.EndZ * 0.5f, 1e-4);
        EXPECT_NEAR(Route().PointMid().x, c.EndX * 0.7f, 1e-4);
        // Every throw lands somewhere, so the next may come.
        ASSERT_TRUE(StepUntil([this] { return !Bulk().IsInFlight() && !Bulk().IsTriggered(); }, 600));
    }
}

TEST_F(ThrowBulkToShredderControllerTest, APullThatBeginsOnTheUiThrowsNothing) {
    Start(0, false);
    ASSERT_TRUE(ReadyToThrow());
    // Something drawn over the game that takes touches: an ad, a dialog.
    Engine::GameObject& cover = GetScene().CreateObject("Cover");
    cover.AddComponent<Engine::Canvas>().SortOrder = 1000;
    Engine::GameObject& blocker = GetScene().CreateObject("Blocker", &cover);
    blocker.AddComponent<Engine::Image>().SetColor(Engine::Colors::Black);
    // Stretched over its whole parent, so that the press in the middle of the screen lands on it.
    blocker.GetComponent<Engine::Image>()->Rect().Stretch();
    StepFrames(1);
    Pull(PullAt(0.0f));
    // Leaves time for a late throw to show up. The trace is checked as well as the counter,
    // because the counter grows only when a bundle has settled.
    StepFrames(30);
    EXPECT_TRUE(Ctx().Trace().RecordedOf("ThrowBulkThrow").empty());
    EXPECT_EQ(Controller->ThrowCounter(), 0);

    // Once it is gone, the same pull throws.
    GetScene().Destroy(cover);
    StepFrames(1);
    Pull(PullAt(0.0f));
    EXPECT_EQ(Ctx().Trace().RecordedOf("ThrowBulkThrow").size(), 1u);
}

TEST_F(ThrowBulkToShredderControllerTest, ThreeHitsWinTwoSecondsAfterTheThird) {
    Start(3, false);
    // Three stations are needed for the modulo below to show the wrap: the station counter goes 1,
    // 2 and back to 0.
    const int stations = static_cast<int>(Shredder().shredderPositions.size());
    ASSERT_EQ(stations, 3);
    for (int i = 0; i < 3; ++i) {
        Throw(true);
        EXPECT_EQ(Controller->ScoreCounter(), i + 1);
        EXPECT_EQ(Shredder().counter, (i + 1) % stations) << "the shredder moves on after each hit";
    }
    EXPECT_EQ(Controller->ThrowCounter(), 3);
    EXPECT_FALSE(Route().inputAllowed) << "no fourth throw once the target is met";
    EXPECT_EQ(Total(), 150);
    // The two steps bracket the check: nothing may be reported 0.3 s before the delay is over, and
    // the win has to be there 0.1 s after it.
    StepSeconds(ThrowBulkToShredderController::CheckDelay - 0.3);
    EXPECT_TRUE(Results.empty());
    StepSeconds(0.4);
    EXPECT_EQ(Results, std::vector<bool>{true});
}

TEST_F(ThrowBulkToShredderControllerTest, SixThrowsWithTwoHitsOfferThreeMoreAndOneHitThenWins) {
    Start(1);
    Throw(true);
    // Two hits leave the score one short of the target of three, so the three misses that follow
    // use up bundles without deciding the round.
    Throw(true);
    for (int i = 0; i < 3; ++i) {
        Throw(false);
    }
    EXPECT_EQ(Controller->ThrowCounter(), 5);
    EXPECT_FALSE(Popup().IsOpen());
    // The sixth throw uses the last bundle with the score still at 2, and that is what opens the
    // offer.
    Throw(false);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Controller->IsOfferOpen());
    EXPECT_FALSE(Route().inputAllowed);
    // The popup's retry plays the video to its end; three more bundles come.
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    // Tapped only after the opening time has passed, with a tenth of a second to spare.
    TapButton(*Popup().CurrentPopupObject()->GetLinks().RetryButton);
    ASSERT_TRUE(StepUntil([this] { return !Controller->IsOfferOpen(); }, 600));
    StepSeconds(0.5);
    // The bought round has its own limit of three and counts its throws from zero, but keeps the
    // two hits. One more hit is therefore enough, here with the second of the three bundles.
    EXPECT_EQ(Controller->ThrowLimit(), 3);
    EXPECT_EQ(Controller->ThrowCounter(), 0);
    EXPECT_EQ(Controller->ScoreCounter(), 2) << "the score stays";
    EXPECT_EQ(Controller->GetLinks().bulkPositionsController->ShownCount(), 3);
    Throw(false);
    Throw(true);
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 600));
    EXPECT_EQ(Results, std::vector<bool>{true});
    // The sum covers both rounds, so it also shows that the two earlier hits are not reported
    // again after the offer.
    EXPECT_EQ(Total(), 150);
}

TEST_F(ThrowBulkToShredderControllerTest, AMissWhileAHitIsBeingCheckedOpensOneOfferOnly) {
    Start(1, false);
    for (int i = 0; i < 4; ++i) {
        Throw(false);
    }
    Throw(true); // the fifth: its check comes 2.2 s later
    // The sixth goes while the shredder still moves, before that check, and
    // misses: the round is over, once.
    ASSERT_TRUE(StepUntil([this] { return Route().inputAllowed; }, 600));
    // Proves the sixth throw really falls into the overlap. Throw cannot be used for it, since
    // ReadyToThrow would wait for the shredder to stop; hence the wait on inputAllowed alone and
    // the direct Pull.
    EXPECT_TRUE(Shredder().IsMoving());
    Pull(PullAt(1.7f));
    ASSERT_TRUE(StepUntil([this] { return Controller->ThrowCounter() == 6; }, 600));
    // Runs past the checks of both the fifth and the sixth throw, so that a second offer or a
    // second result would have been recorded by now.
    StepSeconds(ThrowBulkToShredderController::CheckDelay + 1.0);
    // With no screens the offer is declined at once: one failure, not two.
    EXPECT_EQ(Ctx().Trace().RecordedOf("SecondChanceOffered").size(), 1u);
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_FALSE(Route().inputAllowed) << "no seventh bundle";
}

TEST_F(ThrowBulkToShredderControllerTest, AThrowThatTouchesNothingStillCountsAndFreesTheNextOne) {
    Start(0, false);
    Engine::GameObject* floor = Find("MissArea");
    ASSERT_NE(floor, nullptr);
    // With this object off, a throw beside the shredder has nothing to land on, so the count has
    // to grow without any contact.
    floor->SetActive(false);
    Throw(false);
    EXPECT_EQ(Controller->ThrowCounter(), 1);
    EXPECT_EQ(Controller->ScoreCounter(), 0);
    // Readiness includes the bundle being neither in flight nor triggered, so a bundle that never
    // came back would fail here.
    EXPECT_TRUE(ReadyToThrow()) << "the next bundle can be thrown";
}

} // namespace
} // namespace Testing
