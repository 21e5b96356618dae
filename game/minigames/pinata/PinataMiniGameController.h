#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace GameMechBehaviours::MiniGames::Pinata {

class ObjectToHit;
class PinataMiniGameManager;

// Counts the hits on the pinata towards the level's goal: swaps the model
// as it takes damage, fills the bar, grows the haptics with quick hits and
// wins once the goal is reached.
class PinataMiniGameController : public Engine::Component {
public:
    static constexpr float ScoreBarTime = 0.3f;
    static constexpr float WinDelay = 2.0f;
    static constexpr int WinScore = 100;
    // Hits closer together than this many seconds make the haptics
    // stronger, whatever the frame rate.
    static constexpr float QuickHitSeconds = 80.0f / 60.0f;

    struct Links {
        Engine::Camera* MiniGameCamera = nullptr;
        PinataMiniGameManager* MiniGame = nullptr;
        std::vector<int> ScoreGoals; // hits needed, by level index
        std::vector<float> HitPowers; // how hard a hit pushes, by level index; empty: the pinata's own
        Engine::Image* BarImage = nullptr;
        ObjectToHit* HitObject = nullptr;
        // Phase 0 taps the pinata.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    // The live controller, or nullptr.
    static PinataMiniGameController* Instance() { return _instance; }

    // A level index past the goals plays them again from the first.
    void Init(int levelIndex);
    void GetScore();
    void ChangeObjectToHit();
    void VibrateWithSeverity();
    void UpdateScoreBar();
    void Control();
    void Win();
    void StartTutorial();
    void FinishTutorial();

    Engine::Camera* MiniGameCamera() const { return _links.MiniGameCamera; }
    ObjectToHit* HitObject() const { return _links.HitObject; }
    int Score() const { return _score; }
    int ScoreGoal() const { return _scoreGoal; }
    int VibrationSeverity() const { return _vibrationSeverity; }
    bool IsWon() const { return _won; }
    bool IsTutorialShowing() const { return _tutorialShowing; }
    float TargetFillAmount() const { return _targetFillAmount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowTutorialLater();
    Engine::Routine FillBar(float from, float to);
    Engine::Routine FinishLater();

    static inline PinataMiniGameController* _instance = nullptr;

    Links _links;
    int _score = 0;
    int _scoreGoal = 1;
    int _vibrationSeverity = 0;
    bool _tutorialShowing = false;
    float _currentFillAmount = 0.0f;
    float _targetFillAmount = 0.0f;
    bool _clicked = false; // a hit has come, so the tutorial hand is done with
    float _sinceHit = 0.0f;
    bool _won = false;
    Engine::RoutineHandle _barRoutine;
    std::vector<Engine::Subscription> _hitSubscriptions;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
