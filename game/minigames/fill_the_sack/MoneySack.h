#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace FillTheSack {

class CollectMoneyMiniGameManager;

// The sack under the pipe: it follows the finger along x once the game has
// started, counts the notes that fall in, scores every sixth of the pour
// and shows its fill rising.
class MoneySack : public Engine::Component {
public:
    static constexpr int ScorePerSixth = 15;
    // The finger's screen x maps onto this world x range.
    static constexpr float MinX = -0.8f;
    static constexpr float MaxX = 0.8f;
    static constexpr float FillShowDelay = 0.3f;
    static constexpr float ReturnSeconds = 0.1f;
    static constexpr float EndAnimDelay = 1.0f;

    struct Links {
        // Plays "Bucket_feedback", "Bucket_completed" and "Bucket_levelfail".
        Engine::Animator* Animator = nullptr;
        std::vector<Engine::GameObject*> FillingMoneys;
    };
    void SetLinks(Links links);

    void Initialize(CollectMoneyMiniGameManager* manager, int particleCount);
    // The first touch: the sack may move, and the pour starts.
    void StartMiniGame();
    void MyUpdate(Engine::Vec3& velocity, float smoothDampTime, const Engine::Vec2& target);
    void OnMoneyEnter(int count);
    bool IsSackFull() const;
    // The pour is over and the level decided: later notes are not counted.
    void ClosePour() { _pourClosed = true; }
    void PlayCompleteAnim();
    void PlayFailAnim(std::function<void()> action);

    int CollectedCount() const { return _collectedCount; }
    int OverallParticleCount() const { return _overallParticleCount; }
    bool IsStarted() const { return gamestarted; }
    bool IsEnded() const { return gameEnded; }
    int ShownFillCount() const;
    // The world x the sack is heading for.
    static float TargetX(float screenX, float screenWidth);

private:
    void ShowFillUpTo();
    void PlayEndAnim(const char* state, std::function<void()> action);

    Links _links;
    CollectMoneyMiniGameManager* _manager = nullptr;
    int _collectedCount = 0;
    int _overallParticleCount = 0;
    int _currentPercentageIndex = 1;
    bool _sackFull = false;
    bool _pourClosed = false;
    bool animInProgress = false;
    bool gameEnded = false;
    bool gamestarted = false;
    Engine::Vec3 _startingPos{0.0f};
    // Fill objects whose showing is already on its way.
    std::vector<bool> _fillScheduled;
};

} // namespace FillTheSack
