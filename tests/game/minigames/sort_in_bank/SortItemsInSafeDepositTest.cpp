/*
 * Plays the sorting wall inside its host by dragging items with the pointer, and checks slots,
 * ring clips, panel widths, scores and the reported finish. Start builds the wall and then listens
 * to the slots' animators; after that, Drag turns world points into pointer moves spread over
 * frames. Item and slot point at each other, so the tests check both ends of that link after a
 * move. A win shows in steps: the score at the drop, then the items go, and the host reports only
 * after its freeze.
 */
#include "../framework/HostedMiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortInBankTemplate.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

using namespace SortInBankMiniGame;
using Managers::MiniGameSystemManager;
using Controller = SortItemsInSafeDepositController;

// Two kinds, three of each in the top groups; the bottom groups are free.
SortInBankLevel Mixed() {
    // Slots 1 and 5 hold the two misplaced items. Three moves solve the wall by way of a free
    // slot: 1 to 8, 5 to 1, 8 to 5.
    return {.Slots = {1, 2, 1, 1, 2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}};
}

class SortItemsInSafeDepositTest : public Testing::HostedMiniGameFixture {
protected:
    // The slots and their animators exist only once the host has started the level, so the
    // counting is set up last.
    void Start(std::vector<SortInBankLevel> levels, int index = 0) {
        StartHosted(LevelIDs::Fa, MiniGameTypes::SortInBank, SortInBankMiniGame::MakePrefab({}, std::move(levels)), index);
        CountPlaces();
    }
    // Valid only while the mini-game is alive. A test that runs past the win must check Instance
    // before using this.
    static Controller& Wall() { return *Controller::Instance; }
    static ObjectPlaceTrigger& SlotAt(int i) { return *Wall().Slot(i); }
    Engine::Vec2 ScreenOf(Engine::Vec3 world) {
        const Engine::Vec3 s = Controller::Camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Drags the item of slot `from` through the given world points, then lets
    // go and lets the drop settle for `settle` seconds.
    void Drag(int from, std::vector<Engine::Vec3> path, double settle = 0.5) {
        ObjectToSort* item = SlotAt(from).objectToSort;
        // A failed assert leaves only this helper, not the test that called it.
        ASSERT_NE(item, nullptr);
        Engine::Vec2 at = ScreenOf(item->GetTransform().Position());
        Press(at);
        for (const Engine::Vec3& point : path) {
            const Engine::Vec2 to = ScreenOf(point);
            // Eight small moves, each a frame apart, take the item across the slots in between
            // instead of jumping to the end. With a single jump, slots passed on the way could be
            // missed.
            for (int i = 1; i <= 8; ++i) {
                StepFrames(1);
                Move(glm::mix(at, to, i / 8.0f));
            }
            // The next leg starts where this one ended, and the release happens at the last point
            // reached.
            at = to;
            StepFrames(3);
        }
        Release(at);
        StepSeconds(settle);
    }
    // A group panel's width against its width at rest.
    static float PanelWidth(int group) {
        // A missing panel counts as width 0, so the checks for an open or swelling panel fail
        // instead of crashing.
        const Engine::GameObject* panel = Wall().Owner().Find(fmt::format("Wall/GroupPanel{}", group));
        return panel == nullptr ? 0.0f : panel->GetTransform().LocalScale().x / PanelRestWidth;
    }
    // The panel's x scale when fully open; dividing by it makes 1 mean open and at rest.
    static constexpr float PanelRestWidth = 5.9f;
    void MoveItem(int from, int to) { Drag(from, {SlotAt(to).GetTransform().Position()}); }
    // How often a slot's ring clip has played to its "Placed" moment.
    int Places(int slot) { return _places[static_cast<std::size_t>(slot)]; }
    void CountPlaces() {
        for (int i = 0; i < SortInBankMiniGame::SlotCount; ++i) {
            // The slot number is captured by value, because the clip plays long after the loop has
            // ended.
            Subscriptions.push_back(SlotAt(i).GetComponent<Engine::Animator>()->AnimationEventRaised.Subscribe(
                [this, i](const std::string& key) {
                    if (key == "Placed") {
                        ++_places[static_cast<std::size_t>(i)];
                    }
                }));
        }
    }

private:
    std::array<int, SortInBankMiniGame::SlotCount> _places{};
};

TEST_F(SortItemsInSafeDepositTest, LaysOutTheLevelOfTheWrappedIndex) {
    // Its first row differs from the mixed level, so laying out the wrong level shows in the
    // comparison of slots.
    const SortInBankLevel other{.Slots = {3, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    Start({Mixed(), other}, 7);
    EXPECT_EQ(Wall().CurrentSlots(), other.Slots) << "index 7 of two levels plays the second";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Slot 3 is empty in this level and is skipped. The others must point back at their slot
        // and lie exactly on it.
        if (ObjectToSort* item = SlotAt(i).objectToSort) {
            EXPECT_EQ(item->objectPlace, &SlotAt(i));
            EXPECT_LT(glm::distance(item->GetTransform().Position(), SlotAt(i).GetTransform().Position()), 1e-4f);
        }
    }
}

TEST_F(SortItemsInSafeDepositTest, EveryLevelsHandDragsTheItemOfItsFirstGoodMoveOntoItsFreeSlot) {
    // Level index 7 of two: the hand follows the level played, not a list of
    // hands by index.
    const SortInBankLevel other{.Slots = {3, 3, 3, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    Start({Mixed(), other}, 7);
    auto* tutorial = Wall().GetLinks().EasyTutorialHandler;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->TutorialPhases().size(), 1u);
    // Plans from the wall as it was laid out, so the expected hand is worked out from the level
    // and not written down here.
    const auto moves = SortInBankMiniGame::PlanMoves(Wall().CurrentSlots());
    ASSERT_FALSE(moves.empty());
    const auto& phase = tutorial->TutorialPhases().front();
    // The hand starts at a child of the item named "Handle", so it is the parent that identifies
    // the item.
    EXPECT_EQ(phase.FromObject->Parent(), &SlotAt(moves.front().first).objectToSort->Owner());
    EXPECT_EQ(phase.FromObject->Name, "Handle");
    EXPECT_EQ(phase.ToObject, &SlotAt(moves.front().second).Owner());
    EXPECT_EQ(SlotAt(moves.front().second).objectToSort, nullptr);
}

TEST_F(SortItemsInSafeDepositTest, AnItemDroppedOnAFreeSlotMovesThere) {
    Start({Mixed()});
    // The item is remembered before the drag, so the test can tell that this very object moved and
    // not just one of the same kind.
    ObjectToSort* item = SlotAt(1).objectToSort;
    MoveItem(1, 9);
    EXPECT_EQ(SlotAt(9).objectToSort, item);
    EXPECT_EQ(SlotAt(1).objectToSort, nullptr) << "its old slot is free";
    EXPECT_EQ(item->objectPlace, &SlotAt(9));
    EXPECT_LT(glm::distance(item->GetTransform().Position(), SlotAt(9).GetTransform().Position()), 0.01f);
    EXPECT_EQ(Places(9), 1);
    EXPECT_GE(Count("HapticPlayed"), 2) << "selection on the press, medium impact on the drop";
}

TEST_F(SortItemsInSafeDepositTest, ReleasedAwayFromTheSlotsAnItemGoesToTheLastFreeSlotItPassed) {
    Start({Mixed()});
    const Engine::Vec3 outside(0.0f, -6.0f, 0.45f);
    // From slot 1: straight up out of the wall passes no free slot; down
    // through slot 13 and off the wall ends in slot 13.
    ObjectToSort* item = SlotAt(1).objectToSort;
    // Keeps the slot's own x and changes only the height, so the path leaves over the top. The
    // item must be back in slot 1 afterwards, because the next drag picks it up there.
    Drag(1, {Engine::Vec3(SlotAt(1).GetTransform().Position().x, 6.0f, 0.45f)});
    EXPECT_EQ(item->objectPlace, &SlotAt(1));
    EXPECT_EQ(SlotAt(1).objectToSort, item) << "back to its own slot";
    EXPECT_LT(glm::distance(item->GetTransform().Position(), SlotAt(1).GetTransform().Position()), 0.01f);
    // Two legs: onto slot 13, then off the wall below it, where the item is let go.
    Drag(1, {SlotAt(13).GetTransform().Position(), outside});
    EXPECT_EQ(SlotAt(13).objectToSort, item);
    EXPECT_EQ(SlotAt(1).objectToSort, nullptr);
    EXPECT_LT(glm::distance(item->GetTransform().Position(), SlotAt(13).GetTransform().Position()), 0.01f);
}

TEST_F(SortItemsInSafeDepositTest, AHeldSlotIgnoresAnItemDroppedOnIt) {
    Start({Mixed()});
    ObjectToSort* moved = SlotAt(1).objectToSort;
    ObjectToSort* holder = SlotAt(0).objectToSort;
    MoveItem(1, 0);
    // Compares objects, not kinds, so a swap of the two items would be noticed.
    EXPECT_EQ(SlotAt(0).objectToSort, holder);
    EXPECT_EQ(SlotAt(1).objectToSort, moved);
    EXPECT_LT(glm::distance(moved->GetTransform().Position(), SlotAt(1).GetTransform().Position()), 0.01f);
}

TEST_F(SortItemsInSafeDepositTest, AGroupLightsOnceAtTheDropThatCompletesItAndTheWallWinsOnce) {
    Start({Mixed()});
    // The 2 of the top group goes down; the 1 of the second group takes its place.
    MoveItem(1, 8);
    // After this the top group is 1,1,1,1, the second is 2,free,2,2, and the last 2 waits in slot
    // 8.
    MoveItem(5, 1);
    EXPECT_TRUE(Wall().GetLinks().ObjectPlaceGroups[0].IsLit()) << "the top group is all ones now";
    const int placesBefore = Places(0);
    EXPECT_EQ(placesBefore, 1) << "rings play Place at the completing drop";
    EXPECT_TRUE(Scores.empty()) << "the second group still holds three";
    MoveItem(8, 5);
    // Slot 0 belongs to the group completed earlier, so its ring must not play again when another
    // group is filled.
    EXPECT_EQ(Places(0), placesBefore) << "a complete group does not light again";
    EXPECT_TRUE(Wall().GetLinks().ObjectPlaceGroups[1].IsLit());
    EXPECT_EQ(Scores, (std::vector<int>{100}));
    // A drop after the win changes nothing.
    MoveItem(5, 12);
    EXPECT_EQ(SlotAt(12).objectToSort, nullptr);
    EXPECT_EQ(Scores, (std::vector<int>{100}));
    // Either ending stops the wait; the assert below then tells which came first. Without the null
    // check, a mini-game that went too early would crash the test.
    ASSERT_TRUE(StepUntil([] { return Controller::Instance == nullptr || Controller::Instance->CurrentLevel() == nullptr; }));
    ASSERT_NE(Controller::Instance, nullptr) << "the items go before the mini-game does";
    EXPECT_EQ(Wall().CurrentSlots(), SlotIds{}) << "and no slot remembers them";
    EXPECT_TRUE(Finishes.empty()) << "the host reports after its freeze frame";
    StepSeconds(MiniGameSystemManager::FreezeDuration + 0.1);
    EXPECT_EQ(Finishes, (std::vector<bool>{true}));
}

// The wall's animator moves the wall: its group panels open out one after
// another as the level enters, and swell one after another at the win.
TEST_F(SortItemsInSafeDepositTest, TheWallsPanelsOpenInTurnAndRippleAtTheWin) {
    Start({Mixed()});
    // Samples the opening partway, when the first panel has grown and the last has barely begun.
    // The further 0.6 seconds let the whole row finish.
    StepSeconds(0.2);
    EXPECT_GT(PanelWidth(0), 0.3f) << "the top panel is opening";
    EXPECT_LT(PanelWidth(3), 0.1f) << "the bottom one waits its turn";
    StepSeconds(0.6);
    for (int g = 0; g < WallGroups; ++g) {
        EXPECT_FLOAT_EQ(PanelWidth(g), 1.0f) << "panel " << g << " is open";
    }

    MoveItem(1, 8);
    MoveItem(5, 1);
    // Settles for only 0.05 seconds, since the default half second could let the ripple pass
    // before the sampling starts.
    Drag(8, {SlotAt(5).GetTransform().Position()}, 0.05);
    ASSERT_EQ(Scores, (std::vector<int>{100})) << "that drop wins";
    // The panels swell at different moments, so no single frame shows them together. Each panel's
    // peak over 60 frames is kept instead.
    std::array<float, WallGroups> widest{};
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        for (int g = 0; g < WallGroups; ++g) {
            widest[static_cast<std::size_t>(g)] = std::max(widest[static_cast<std::size_t>(g)], PanelWidth(g));
        }
    }
    for (int g = 0; g < WallGroups; ++g) {
        SCOPED_TRACE(g);
        EXPECT_GT(widest[static_cast<std::size_t>(g)], 1.05f) << "every panel swells";
        // Read after the last sampled frame: the swelling must have ended at the rest width, not
        // near it.
        EXPECT_FLOAT_EQ(PanelWidth(g), 1.0f) << "and settles";
    }
}

TEST_F(SortItemsInSafeDepositTest, AnEmptyLevelListEndsTheLevelWithAMessage) {
    // Set up before Start, because the error is logged as the level begins.
    Engine::LogCapture capture(Ctx().GetLog());
    Start({});
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, "SortItemsInSafeDepositController: no levels to play"));
    // Gives the host time to report; exactly one failure must arrive, without any input.
    StepSeconds(1.0);
    EXPECT_EQ(Finishes, (std::vector<bool>{false}));
}

} // namespace
