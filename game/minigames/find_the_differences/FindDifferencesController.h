#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Engine {
class Animator;
class Camera;
class TextMesh;
class Transform;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class DiffereceToTap;
class FindDifferenceLevel;
class FindDifferencesMinigame;

// Runs one pair of notes: the player taps where the fake differs from the
// real one (+10 each). Everything found, the real note flies to the money
// pile, the fake one into the shredder, and the level is won.
class FindDifferencesController : public Engine::Component {
public:
    static constexpr int DifferenceScore = 10;
    static constexpr float OpeningDelay = 1.5f;
    static constexpr float OpeningHintDuration = 2.0f;
    static constexpr float GuideHintDuration = 1.5f;

    // Editor links, set by the template. None is owned.
    struct Links {
        FindDifferencesMinigame* minigame = nullptr;
        Engine::Camera* minigameCamera = nullptr;
        // The found counter, "found/total".
        Engine::TextMesh* remainTextMesh = nullptr;
        // One template per level; each builds a FindDifferenceLevel root.
        std::vector<Engine::Template> levels;
        // Targets of the closing flight.
        Engine::Transform* moneyToShredPos = nullptr;
        Engine::GameObject* moneyToShredParent = nullptr;
        Engine::Transform* moneyToBulkTrans = nullptr;
        Engine::Transform* moneyToShredMiddleTrans = nullptr;
        Engine::Transform* moneyToBulkMiddlePos = nullptr;
        Engine::Animator* shredAnimator = nullptr;
        Engine::Vec3 shredPosScale{0.4f};
        Engine::Vec3 bulkPosScale{0.4f};
    };

    ~FindDifferencesController() override;
    void SetLinks(Links links) { _links = std::move(links); }

    // The running instance, or nullptr.
    static FindDifferencesController* Instance() { return _instance; }

    // Builds the level the index plays (the list repeats past its end).
    void Init(int levelId);
    // Starts the opening: after a moment every difference flashes once and
    // the hand points at the first one until something is found.
    void InitAfterEnabled();
    // A tap on one of the difference's tap areas.
    void OnDifferenceTapped(DiffereceToTap& difference);
    void DifferenceFound(DiffereceToTap& difference);
    // A tap beside the differences: flash the rest and point at one.
    void GuideToRemaining();
    void WinGame();
    void SetTextMesh(int found);

    Engine::Camera* MinigameCamera() const { return _links.minigameCamera; }
    FindDifferenceLevel* CurrentLevel() const { return currentLevel; }
    // The level index actually played.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    const std::vector<DiffereceToTap*>& DifferencesRemain() const { return differecesRemain; }
    int RemainCount() const { return _remainCount; }
    int Found() const { return _remain; }
    bool IsClosing() const { return _closing; }

protected:
    void Awake() override;

private:
    Engine::Routine OpeningRoutine();
    Engine::Routine ClosingRoutine();

    Links _links;
    static inline FindDifferencesController* _instance = nullptr;
    FindDifferenceLevel* currentLevel = nullptr;
    std::vector<DiffereceToTap*> differecesRemain;
    int _remainCount = 0;
    int _remain = 0;
    int _currentLevelIndex = 0;
    bool _closing = false;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
