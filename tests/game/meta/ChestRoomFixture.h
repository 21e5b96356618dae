#pragma once

#include "../ui/ScreensFixture.h"

#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/meta/chestroom/BaseChestBehaviour.h"
#include "game/meta/chestroom/ChestBehaviour.h"
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "game/meta/chestroom/ChestRoomTemplate.h"
#include "game/meta/chestroom/KeyBehaviour.h"
#include "game/meta/chestroom/RewardedChestBehaviour.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/minigames/framework/KeysCheck.h"
#include "services/ads/TL_AdUtility.h"

namespace Testing {

// The screens fixture with the chest room and the rewarded-keys manager,
// on game-field levels whose game type "A" shows key bubbles.
class ChestRoomFixture : public ScreensFixture {
protected:
    using Room = GameMechBehaviours::MetaMiniGames::ChestOpening::ChestOpeningMetaMiniGameManager;
    using Chest = GameMechBehaviours::MetaMiniGames::ChestOpening::ChestBehaviour;
    using VideoChest = GameMechBehaviours::MetaMiniGames::ChestOpening::RewardedChestBehaviour;
    using KeyData = Managers::Data::GameData;

    void AssembleWithRoom(int levels = 12) {
        Managers::GameConfig::SetKeyBubbleGames({"A"});
        Engine::GameObject& managers = BeginAssembly(levels);
        ChestRoom = &GameMechBehaviours::MetaMiniGames::ChestOpening::BuildChestRoom(GetScene(), Game, {});
        Keys = &managers.AddComponent<Managers::RewardedKeysManager>();
        Keys->SetChestRoom(ChestRoom);
        EndAssembly(managers, {.RewardedKeys = Keys}, 3); // the key bubble opens one physics step after the level starts
    }

    // The end of a successful game-field level: the keys check, then the
    // continuation counts how often it ran.
    void CheckKeys() {
        // The lambda holds a pointer to the fixture, so it must not run after the test has ended.
        Managers::KeysCheck::CheckKeysAndDo([this] { ++Continued; });
    }
    void NextLevel() {
        Level->LoadNextLevel();
        // The same three frames as after assembling, so that the new level's key bubble can open.
        StepFrames(3);
    }
    // Keys held without a room: one per level through the end-of-level check.
    void CollectKeys(int count) {
        for (int i = 0; i < count; ++i) {
            // The check comes before the level change, because it credits the key of the level
            // that is ending. Keep count below 3: the third key opens the room.
            CheckKeys();
            NextLevel();
        }
    }
    void OpenRoom() {
        CollectKeys(2);
        CheckKeys();
        StepSeconds(0.6); // real time: the room waits half a second
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(ChestRoom->IsOpen());
    }

    std::vector<Chest*> OrdinaryChests() const {
        std::vector<Chest*> chests;
        for (auto* chest : ChestRoom->GetLinks().Chests) {
            if (auto* ordinary = dynamic_cast<Chest*>(chest)) {
                chests.push_back(ordinary);
            }
        }
        return chests;
    }
    VideoChest* TheVideoChest() const {
        for (auto* chest : ChestRoom->GetLinks().Chests) {
            if (auto* video = dynamic_cast<VideoChest*>(chest)) {
                return video;
            }
        }
        return nullptr;
    }
    std::vector<Engine::Json> Opened() { return Ctx().Trace().RecordedOf("ChestOpened"); }
    int StoredInt(const char* key) { return Ctx().Store().GetInt(key, -1); }
    // The video has closed (the game runs again, as it does when an ad
    // ends) and its result arrives.
    void AdResult(const std::string& placement, TL::AdResult result) {
        Ctx().SetApplicationPaused(false);
        TL::TL_AdUtility::OnRewardedAdWatched.Raise("unit", placement, result);
    }
    void TapChest(const GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour& chest) {
        const Engine::Transform& t = chest.Owner().GetTransform();
        const Engine::Vec3 screen =
            ChestRoom->GetLinks().RoomCamera->WorldToScreenPoint(t.Position() + Engine::Vec3(0.0f, 0.55f * t.LossyScale().y, 0.0f));
        Tap(Engine::Vec2(screen.x, screen.y));
    }
    bool ButtonShown(const Engine::Button* button) const { return button->Owner().ActiveInHierarchy(); }

    Room* ChestRoom = nullptr;
    Managers::RewardedKeysManager* Keys = nullptr;
    int Continued = 0;
};

} // namespace Testing
