/*
 * Runs visits to the merge board for the tests that derive from it. Start builds the board from
 * its template and activates it, Drag plays a finger through press, moves and release, and Settle
 * steps frames until no gem is held or moving. The tests then compare the live tiles with the
 * board parsed back from the store. StoreBoard has to come before Start, because a visit takes its
 * board from the store. Game is valid from Start until Leave, and Results gathers what finished
 * visits report.
 */
#pragma once

#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsGridData.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/meta/mergegems/MergeGemsTemplate.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "services/ads/TL_AdUtility.h"

#include <fmt/format.h>
#include <vector>

namespace Testing {

// The board alone in a headless scene, its gems dragged through the real
// pointer routing; the store is the context's, so a second Start is the
// next visit to the same board.
class MergeGemsBoardFixture : public HeadlessFixture {
protected:
    using Grid = GameMechBehaviours::MiniGames::MergeGems::MergeGemsGrid;
    using Tile = GameMechBehaviours::MiniGames::MergeGems::MergeGemGridTile;
    using Gem = GameMechBehaviours::MiniGames::MergeGems::MergebleObject;
    using Manager = GameMechBehaviours::MiniGames::MergeGems::MergeGemsMiniGameManager;
    using Data = GameMechBehaviours::MiniGames::MergeGems::MergebleGemsDataManager;
    using GridData = GameMechBehaviours::MiniGames::MergeGems::MergeGemsGridData;
    using Dictionary = GameMechBehaviours::MiniGames::MergeGems::GridDictionary;
    using TileState = GameMechBehaviours::MiniGames::MergeGems::TileState;
    using Tier = GameMechBehaviours::MiniGames::MergeGems::MergebleTierTypes;

    void SetUp() override {
        HeadlessFixture::SetUp();
        AddSystems();
    }
    void TearDown() override {
        // The ad utility and the popup's events are static, so they are cleared here, or handlers
        // of one test could still be called in the next.
        Vesperline::TransportLayer::TL_AdUtility::Reset();
        UI::Popups::RewardedOptionPopupUI::ClearEvents();
        HeadlessFixture::TearDown();
    }
    void AddSystems() {
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    // One visit: the board built from the template and activated.
    void Start() {
        // An earlier visit is left first, so at most one board exists; a test can call Start
        // repeatedly to play visit after visit.
        if (_root != nullptr) {
            Leave();
        }
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root =
            scene.Instantiate(GameMechBehaviours::MiniGames::MergeGems::MakePrefab({}).Template);
        // Switched off before the build ends, so that the visit begins with ActivateMiniGame
        // below, after the subscription to Finished is in place.
        root.SetActive(false);
        scene.EndBuild();
        _root = &root;
        Game = root.GetComponent<Manager>();
        // The ASSERT macros return from the function they stand in, which is why this helper and
        // the other asserting ones return void.
        ASSERT_NE(Game, nullptr);
        _finished = Game->Finished.Subscribe([this](bool success) { Results.push_back(success); });
        Game->ActivateMiniGame(0);
        StepFrames(2);
    }
    // The host's part at the end of a visit.
    void Leave() {
        // Dropped before the game is deactivated, so nothing raised while leaving ends up in
        // Results.
        _finished = {};
        Game->DeActivateMiniGame();
        GetScene().Destroy(*_root);
        // A frame passes for the destruction to be carried out before the pointers are cleared and
        // a new board may be built.
        StepFrames(1);
        _root = nullptr;
        Game = nullptr;
    }

    Grid& Board() { return *Game->Grid(); }
    Tile& At(int x, int y) { return *Board().TileAt(x, y); }
    TileState StateAt(int x, int y) { return At(x, y).State(); }
    Tier TierAt(int x, int y) { return At(x, y).Tier(); }
    Engine::KeyValueStore& Store() { return Ctx().Store(); }
    Dictionary Stored() {
        auto parsed = GridData::Parse(Store().GetString(Data::GridDataKey));
        // A board that does not parse fails the test here but yields an empty board, so the
        // caller's later checks still run.
        EXPECT_TRUE(parsed.IsOk()) << (parsed ? "" : parsed.ErrorMessage());
        return parsed ? parsed.Value().Grid : Dictionary{};
    }

    Engine::Vec2 ScreenOf(const Engine::Vec3& world) {
        const Engine::Vec3 s = Game->MiniGameCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger drags the gem of one tile to another and lets go there, then
    // everything settles.
    void Drag(int fromX, int fromY, int toX, int toY) {
        Gem* gem = At(fromX, fromY).GetMergebleObject();
        ASSERT_NE(gem, nullptr);
        // The finger aims 0.4 above the gem's origin to grab it, but lets go at the point where
        // the target tile holds its gem.
        const Engine::Vec2 from = ScreenOf(gem->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
        const Engine::Vec2 to = ScreenOf(At(toX, toY).MergebleObjectParent()->GetTransform().Position());
        Press(from);
        StepFrames(1);
        // Twelve equal steps, one frame each, so the tiles on the way are hovered as under a real
        // finger; at i = 12 the factor is 1 and the finger is exactly at the target.
        for (int i = 1; i <= 12; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / 12.0f));
            StepFrames(1);
        }
        Release(to);
        StepFrames(1);
        Settle();
    }
    void Settle() {
        // A board that has been left counts as settled; otherwise the wait fails once its limit of
        // 1200 is used up.
        ASSERT_TRUE(StepUntil([this] { return Game == nullptr || IsSettled(); }, 1200));
    }
    bool IsSettled() {
        if (Game->GetSelectedMergeble() != nullptr) {
            return false;
        }
        for (Tile* tile : Board().OccupiedTiles) {
            // An occupied tile without a gem object is a state in passing, so it counts as not yet
            // settled.
            if (tile->GetMergebleObject() == nullptr || !tile->GetMergebleObject()->IsIdle()) {
                return false;
            }
        }
        return true;
    }
    int CountState(TileState state) {
        int count = 0;
        // Visits the whole board of 10 by 10, so the counts over all states add up to 100.
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                count += StateAt(x, y) == state ? 1 : 0;
            }
        }
        return count;
    }
    // Stores a board for the next visit; the first visit's set-up is done.
    void StoreBoard(const Dictionary& board, int maximumTier = 1) {
        Store().SetString(Data::GridDataKey, GridData::Serialize(board));
        Store().SetInt(Data::FirstTimeMergingGemsKey, 1);
        // Tiers are stored as numbers from zero, so the default of 1 means Tier2 is the highest
        // reached.
        Store().SetInt(Data::MaximumOpenedTierKey, maximumTier);
    }

    Manager* Game = nullptr;
    // Kept across visits: a second Start adds to what is already here.
    std::vector<bool> Results;

private:
    // Null means that no visit is running, which is what Start checks; the scene owns the object.
    Engine::GameObject* _root = nullptr;
    Engine::Subscription _finished;
};

} // namespace Testing
