#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class Camera;
} // namespace Engine
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace FitInTheSuitcaseMiniGame {

class FitInTheSuitcase;
class ObjectToFit;

// Runs the suitcase: opens it, puts the level's items outside, counts the
// items dropped into their slots and closes it when every one is in.
class FitInTheSuitcaseController : public Engine::Component {
public:
    static constexpr int ItemCount = FitInTheSuitcaseLevels::ItemCount;
    static constexpr int PointsPerItem = 10;
    static constexpr float AppearDelay = 1.0f;
    static constexpr float TutorialDelay = 2.0f;
    static constexpr float ExitDelay = 0.1f;
    static constexpr float FinishDelay = 1.0f;
    static constexpr float ShakeDegrees = 0.4f;
    static constexpr float ShakeDuration = 0.3f;

    struct Links {
        Engine::Camera* MiniGameCamera = nullptr;
        std::array<ObjectToFit*, ItemCount> ObjectToFits{};
        // Where the items of a level wait outside, in the level's order.
        std::array<Engine::GameObject*, ItemCount> WaitingSpots{};
        // Each item's slot (its trigger, dark shape and ghost move with it)
        // and the cells of the suitcase a level may put the slots in.
        std::array<Engine::GameObject*, ItemCount> Slots{};
        std::array<Engine::Vec3, ItemCount> Cells{};
        GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
        Engine::Animator* SuitcaseAnimator = nullptr;
    };

    static inline FitInTheSuitcaseController* Instance = nullptr;

    ~FitInTheSuitcaseController() override;

    void SetLinks(const Links& links);
    const Links& GetLinks() const { return _links; }
    void SetLevelList(std::vector<FitInTheSuitcaseLevel> list) { _levels = std::move(list); }
    void SetMiniGame(FitInTheSuitcase* miniGame) { _fitInTheSuitcase = miniGame; }

    void Init(int levelIndex);
    void ResetObjects();
    void ActivateLevel(int levelIndex);
    // Moves each item's slot, and the point it settles at, to the cell the
    // level gives it; an item still in the suitcase moves with its slot.
    void ArrangeSlots(const FitInTheSuitcaseLevel& level);
    // Counts one more item in; the last one starts the win.
    void GetScore();
    void WinGame();
    void TutorialFinish();
    // The little jolt of a wrong drop; a new one starts from rest, so
    // jolts in quick succession never leave the camera tilted.
    void ShakeCamera();

    Engine::Camera* miniGameCamera() const { return _links.MiniGameCamera; }
    FitInTheSuitcase* MiniGame() const { return _fitInTheSuitcase; }
    ObjectToFit* Item(int index) const;
    // The items of the level being played, in its order.
    const std::vector<int>& LevelItems() const { return _levelItems; }
    int PointCounter() const { return _pointCounter; }
    int TargetPoint() const { return _targetPoint; }
    bool IsWon() const { return _won; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSuitcaseTrigger(const char* trigger);

    Links _links;
    std::vector<FitInTheSuitcaseLevel> _levels;
    std::vector<int> _levelItems;
    FitInTheSuitcase* _fitInTheSuitcase = nullptr;
    Engine::Animator* _suitcaseAnimator = nullptr;
    int _pointCounter = 1;
    int _targetPoint = 1;
    bool _tutorialFinished = false;
    bool _won = false;
    Engine::Vec3 _cameraRestEuler{0.0f};
    Utilities::TweenWrapper _shake;
};

} // namespace FitInTheSuitcaseMiniGame
