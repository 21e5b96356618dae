#pragma once

#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameStatics.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "sdk/haptics/LocalHaptics.h"
#include "services/ads/TL_AdUtility.h"

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace Testing {

// One mini-game from its real template on a headless scene with physics,
// pointer routing and recorded haptics, built hidden and activated the way
// the host does it, with what its manager reports counted. A kind's fixture
// adds only what is its own: its statics (ResetKindStatics) and its views
// of the scene.
template <typename Manager>
class MiniGameFixture : public HeadlessFixture {
protected:
    using Prefab = Managers::MiniGameSystemManager::MiniGamePrefab;

    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().Trace().SetRecording(true);
        ResetStatics();
        _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
        Managers::VibrationManager::SetUp(Ctx(), *_haptics);
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
    }

    // A case table may tear down and set up again inside one test.
    void TearDown() override {
        _subscriptions.clear();
        GetScene().DestroyAll();
        Root = nullptr;
        Game = nullptr;
        ResetStatics();
        HeadlessFixture::TearDown();
        _haptics.reset();
    }

    // The kind's own statics, cleared before and after each test with the game's.
    virtual void ResetKindStatics() {}

    // Destroys the copy built before, if any, as the host does on a restart,
    // and forgets what it reported.
    void Clear() {
        _subscriptions.clear();
        if (Root != nullptr) {
            GetScene().Destroy(*Root);
            StepFrames(1);
            Root = nullptr;
            Game = nullptr;
        }
        Started = 0;
        Restarts = 0;
        Scores.clear();
        Finished.clear();
    }

    // Builds the template hidden, as the host keeps its copies, in place of
    // the copy built before.
    Manager& Build(const Prefab& prefab) {
        Clear();
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Root = &scene.Instantiate(prefab.Template);
        Root->SetActive(false);
        scene.EndBuild();
        Game = Root->GetComponent<Manager>();
        _subscriptions.push_back(Game->Started.Subscribe([this] { ++Started; }));
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Finished.push_back(success); }));
        _subscriptions.push_back(Game->RestartedInternally.Subscribe([this] { ++Restarts; }));
        return *Game;
    }

    // Builds the template and activates its level levelIndex.
    Manager& Start(const Prefab& prefab, int levelIndex) {
        Build(prefab);
        Game->ActivateMiniGame(levelIndex);
        return *Game;
    }

    Haptics::LocalHaptics& Haptics() const { return *_haptics; }
    // The sum of the scores reported since the copy was built.
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }

    // How a second-chance offer may be answered, and what the level does
    // then: a watched video plays the level again, a closed one or none to
    // show fails it.
    struct VideoAnswer {
        const char* Name;
        bool AdAvailable;
        Vesperline::TransportLayer::AdResult Result;
        int Restarts;
        std::vector<bool> Finished;
    };
    static std::vector<VideoAnswer> VideoAnswers() {
        using Vesperline::TransportLayer::AdResult;
        return {{"reward plays again", true, AdResult::REWARD, 1, {}},
                {"closed fails", true, AdResult::CLOSE, 0, {false}},
                {"no video fails", false, AdResult::NONE, 0, {false}}};
    }
    // The offer's watch button is pressed as soon as it opens, and the video
    // answers: none to show, or first another placement's result (which the
    // kind must ignore) and then its own.
    static void AnswerTheOffer(const VideoAnswer& answer, std::string otherPlacement) {
        using GameMechBehaviours::MiniGames::RewardedOptionSeam;
        using Vesperline::TransportLayer::TL_AdUtility;
        RewardedOptionSeam::SetOpener([](const Engine::Template*) { RewardedOptionSeam::WatchButtonClicked.Raise(); });
        RewardedOptionSeam::SetAdShower([answer, otherPlacement](const std::string& placement) {
            if (!answer.AdAvailable) {
                return false;
            }
            TL_AdUtility::OnRewardedAdWatched.Raise("unit", otherPlacement,
                                                    Vesperline::TransportLayer::AdResult::REWARD);
            TL_AdUtility::OnRewardedAdWatched.Raise("unit", placement, answer.Result);
            return true;
        });
    }

    Engine::GameObject* Root = nullptr;
    Manager* Game = nullptr;
    int Started = 0;
    int Restarts = 0;
    std::vector<int> Scores;
    std::vector<bool> Finished;

private:
    void ResetStatics() {
        Managers::GameStatics::ResetAll();
        GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
        Vesperline::TransportLayer::TL_AdUtility::Reset();
        ResetKindStatics();
    }

    std::unique_ptr<Haptics::LocalHaptics> _haptics;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Testing
