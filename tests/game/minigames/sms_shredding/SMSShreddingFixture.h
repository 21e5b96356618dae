#pragma once

#include "HeadlessFixture.h"

#include "engine/app/Context.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/GameStatics.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"
#include "game/minigames/sms_shredding/SMSMiniGameManager.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/minigames/sms_shredding/SMSShredderData.h"
#include "sdk/haptics/LocalHaptics.h"
#include "services/ads/TL_AdUtility.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Testing {

// One shredding mini-game on a headless scene with physics and pointer
// routing, built from the real template and activated the way the host
// does it. Taps go through the pointer queue to the full-screen button.
class SMSShreddingFixture : public HeadlessFixture {
protected:
    using Manager = SMSMiniGame::SMSMiniGameManager;
    using Money = GameMechBehaviours::GameItems::SMSMoneyBehaviour;
    using Levels = std::vector<SMSMiniGame::SMSMiniGameLevels>;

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
        Money::ClearEvents();
        SMSMiniGame::SMSMiniGameInvisButton::Clicked.Clear();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        Vesperline::TransportLayer::TL_AdUtility::Reset();
    }

    Manager& Start(Levels levels, int index = 0) {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& instance = scene.Instantiate(SMSMiniGame::MakePrefab({}).Template);
        instance.SetActive(false);
        scene.EndBuild();
        Game = instance.GetComponent<Manager>();
        Game->SetMiniGameLevels(std::move(levels));
        _subscriptions.push_back(Game->Started.Subscribe([this] { ++Started; }));
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Finished.push_back(success); }));
        _subscriptions.push_back(Game->RestartedInternally.Subscribe([this] { ++Restarts; }));
        Game->ActivateMiniGame(index);
        return *Game;
    }

    Money* Current() const { return Game->CurrentMoney(); }
    float CurrentX() const { return Current()->GetTransform().Position().x; }
    bool WaitForSliding() {
        return StepUntil([this] { return Current() != nullptr && Current()->WaitingForInput; });
    }
    Engine::Vec2 ScreenCentre() const { return Game->MiniGameCamera()->PixelSize() * 0.5f; }

    // Waits for the note to slide into the middle of the mouth (or well
    // past its edge), then taps the screen.
    void TapWhen(Money::ThrowScenarios scenario) {
        ASSERT_TRUE(WaitForSliding());
        const bool found = StepUntil([&] {
            const float x = std::fabs(CurrentX());
            return scenario == Money::ThrowScenarios::In ? x < 0.3f : x > 1.9f;
        });
        ASSERT_TRUE(found);
        Tap(ScreenCentre());
    }
    // Plays one note to its end: the counter or the index has moved on.
    void PlayNote(Money::ThrowScenarios scenario) {
        const int index = Game->MoneyIndex();
        TapWhen(scenario);
        ASSERT_TRUE(StepUntil([&] { return Game->MoneyIndex() > index || !Finished.empty(); }));
    }
    int Total() const {
        int total = 0;
        for (int score : Scores) {
            total += score;
        }
        return total;
    }

    Haptics::LocalHaptics& Haptics() { return *_haptics; }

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
