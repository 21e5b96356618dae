#pragma once

#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <utility>
#include <vector>

namespace Testing {

// One mini-game played in the real host: the game's scene with its level
// flow and mini-game system, pointer routing and physics, with what the host
// passes on counted (the scores and the finishes). A kind's fixture adds
// only its views of the scene; it may keep its own subscriptions in
// Subscriptions, which go before the scene does.
class HostedMiniGameFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        using Managers::MiniGameSystemManager;
        Subscriptions.push_back(MiniGameSystemManager::MiniGameScored.Subscribe([this](int s) { Scores.push_back(s); }));
        Subscriptions.push_back(MiniGameSystemManager::MiniGameFinished.Subscribe(
            [this](MiniGameTypes, bool success) { Finishes.push_back(success); }));
    }
    void TearDown() override {
        Subscriptions.clear();
        GameSceneFixture::TearDown();
    }

    // Plays the prefab's level `index` as the level order's only level `id`,
    // once the remote settings are in, and lets the host open it.
    void StartHosted(LevelIDs id, MiniGameTypes kind, Managers::MiniGameSystemManager::MiniGamePrefab prefab,
                     int index) {
        Managers::GameConfig::SetLevelOrder({id});
        Assemble({MiniGame(id, kind, index)}, 10, {std::move(prefab)});
        CompleteFetch();
        StepFrames(2);
    }

    std::vector<int> Scores;
    std::vector<bool> Finishes;
    std::vector<Engine::Subscription> Subscriptions;
};

} // namespace Testing
