#pragma once

#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameStatics.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/pin/PinMiniGameLevelData.h"
#include "game/minigames/pin/PinMiniGameManager.h"
#include "game/minigames/pin/PinMiniGameTemplate.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "sdk/haptics/LocalHaptics.h"
#include "services/ads/TL_AdUtility.h"

#include <memory>
#include <vector>

namespace Testing {

// The pin mini-game from its real template on a headless scene with
// physics and pointer routing, activated the way the host does it.
class PinFixture : public HeadlessFixture {
protected:
    using Manager = PinMiniGame::PinMiniGameManager;

    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().Trace().SetRecording(true);
        Game = nullptr;
        Started = 0;
        Restarts = 0;
        Scores.clear();
        Finished.clear();
        ResetStatics();
        _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
        Managers::VibrationManager::SetUp(Ctx(), *_haptics);
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
    }
    void TearDown() override {
        _subscriptions.clear();
        GetScene().DestroyAll();
        ResetStatics();
        HeadlessFixture::TearDown();
        _haptics.reset();
    }
    static void ResetStatics() {
        Managers::GameStatics::ResetAll();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        Vesperline::TransportLayer::TL_AdUtility::Reset();
    }

    Manager& Start(int index, GameMechBehaviours::MiniGames::CatalogOptions options = {}) {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& instance = scene.Instantiate(PinMiniGame::MakePrefab(options).Template);
        instance.SetActive(false);
        scene.EndBuild();
        Game = instance.GetComponent<Manager>();
        _subscriptions.push_back(Game->Started.Subscribe([this] { ++Started; }));
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Finished.push_back(success); }));
        _subscriptions.push_back(Game->RestartedInternally.Subscribe([this] { ++Restarts; }));
        Game->ActivateMiniGame(index);
        return *Game;
    }
    int Bales() const { return static_cast<int>(Game->CurrentLevel()->MoneyBaleList.size()); }

    Manager* Game = nullptr;
    int Started = 0;
    int Restarts = 0;
    std::vector<int> Scores;
    std::vector<bool> Finished;

private:
    std::unique_ptr<Haptics::LocalHaptics> _haptics;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Testing
