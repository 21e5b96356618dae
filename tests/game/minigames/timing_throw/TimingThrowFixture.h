#pragma once

#include "HeadlessFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameStatics.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"
#include "sdk/haptics/LocalHaptics.h"
#include "services/ads/TL_AdUtility.h"

#include <memory>
#include <vector>

namespace Testing {

// One timing-throw instance built from its template and activated the way
// the host does it, with its notifications recorded; taps go through the
// pointer queue onto the invisible button.
class TimingThrowFixture : public HeadlessFixture {
protected:
    using Manager = TimingThrowMoney::TimingThrowRollMiniGameManager;

    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().Trace().SetRecording(true);
        // Taps reach the invisible button through the router's pick.
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        ResetStatics();
        _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
        Managers::VibrationManager::SetUp(Ctx(), *_haptics);
    }

    void TearDown() override {
        GetScene().DestroyAll();
        ResetStatics();
        HeadlessFixture::TearDown();
        _haptics.reset();
    }

    static void ResetStatics() {
        Managers::GameStatics::ResetAll();
        Manager::ResetStatics();
        TimingThrowMoney::ThrowableRollBehaviour::ClearEvents();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        Vesperline::TransportLayer::TL_AdUtility::Reset();
    }

    // Builds and activates a fresh instance (the previous one, if any, is
    // destroyed first, as the host does on a restart).
    Manager& Start(int levelIndex = 0) {
        if (_root != nullptr) {
            GetScene().Destroy(*_root);
            StepFrames(1);
        }
        Finishes.clear();
        Scores.clear();
        Restarts = 0;
        _subscriptions.clear();
        const auto prefab = TimingThrowMoney::MakePrefab({});
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        _root = &scene.Instantiate(prefab.Template, nullptr, true);
        _root->SetActive(false);
        scene.EndBuild();
        Game = _root->GetComponent<Manager>();
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Finishes.push_back(success); }));
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->RestartedInternally.Subscribe([this] { ++Restarts; }));
        Game->ActivateMiniGame(levelIndex);
        return *Game;
    }

    TimingThrowMoney::TimingThrowBar& Bar() { return *Game->Bar(); }

    Engine::Vec2 BarOnScreen() {
        const Engine::Vec3 screen = Manager::Camera()->WorldToScreenPoint(Bar().GetTransform().Position());
        return Engine::Vec2(screen.x, screen.y);
    }

    // Waits for the bar, then taps when the indicator is in the green (or
    // well outside it).
    void Throw(bool hit) {
        ASSERT_TRUE(StepUntil([this, hit] {
            if (!Bar().WaitingForInput) {
                return false;
            }
            const float x = Bar().IndicatorX();
            return hit ? Bar().IsIndicatorInGreen() : x < Bar().GreenLeftX() - 0.5f;
        })) << "the bar never came up";
        Tap(BarOnScreen());
    }
    // Throws and waits for the roll's result.
    void ThrowAndSettle(bool hit) {
        const std::size_t before = Scores.size();
        Throw(hit);
        ASSERT_TRUE(StepUntil([this, before] { return Scores.size() > before; })) << "no result";
    }

    std::string Counter() const {
        auto* text = _root->GetComponentInChildren<Engine::TextMesh>(true);
        return text != nullptr ? text->Value() : std::string();
    }
    Engine::Animator* RollAnimator(int index) {
        auto* object = _root->Find("MoneyContainer/Roll" + std::to_string(index + 1));
        return object != nullptr ? object->GetComponent<Engine::Animator>() : nullptr;
    }

    Manager* Game = nullptr;
    std::vector<bool> Finishes;
    std::vector<int> Scores;
    int Restarts = 0;
    std::unique_ptr<Haptics::LocalHaptics> _haptics;

private:
    Engine::GameObject* _root = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Testing
