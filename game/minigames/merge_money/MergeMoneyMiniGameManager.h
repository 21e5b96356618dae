#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/TweenWrapper.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class Material;
class Renderer;
class TextMesh;
} // namespace Engine
namespace GameMechBehaviours::GameItems {
class MergeMoneyDeckBehaviour;
}

namespace MergeMoneyMiniGame {

class FakeDeckBehaviour;

// Six wads of money on the table: the player drags a wad onto one of the
// same value and they merge into one of double value. Each wad of the goal
// value flies into the suitcase (+15) and the next stage is dealt; when
// every stage's goal wad is in, the suitcase closes and the level is won.
// There is no losing.
class MergeMoneyMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    using MergeMoneyDeckBehaviour = GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;

    static constexpr int StageScore = 15;
    static constexpr float TutorialDelay = 3.0f;
    static constexpr float TutorialHandTime = 0.6f;
    static constexpr float NoMatchDistance = 500.0f;
    static constexpr float BackToStartMargin = 0.2f;
    static constexpr float GoalMergeDelay = 1.0f;
    static constexpr float MergeHideDelay = 0.2f;
    static constexpr float DropToCaseDelay = 0.5f;
    static constexpr float FinishDelay = 0.8f;

    // A value and the band material that shows it.
    struct MatTypeSetter {
        NumericTypes type = NumericTypes::_2;
        const Engine::Material* mat = nullptr;
    };

    // What the template sets, as the editor would.
    struct Links {
        std::vector<MergeMoneyDeckBehaviour*> DecksList;
        // Band materials for 2, 4, ... 256.
        std::array<const Engine::Material*, 8> Holders{};
        Engine::Camera* MergeMoneyCamera = nullptr;
        std::vector<MergeMoneyLevelData> LevelsList;
        Engine::TextMesh* GoalText = nullptr;
        Engine::Renderer* GoalBadge = nullptr;
        Engine::TextMesh* GoalBadgeText = nullptr;
        // Plays "Exit" as the level is won: the lid swings shut.
        Engine::Animator* SuitCaseAnim = nullptr;
        std::vector<FakeDeckBehaviour*> FakeDeckTransforms;
        Engine::GameObject* InitialSequenceTransform = nullptr;
    };

    MergeMoneyMiniGameManager() : MiniGameManager(MiniGameTypes::MergeMoney) {}
    ~MergeMoneyMiniGameManager() override;

    void SetLinks(Links links);

    static MergeMoneyMiniGameManager* Instance() { return _instance; }
    static Engine::Camera* Camera();
    static const Engine::GameObject* InitialSequenceTransform();
    static const Engine::Material* Holder2() { return Holder(0); }
    static const Engine::Material* Holder4() { return Holder(1); }
    static const Engine::Material* Holder8() { return Holder(2); }
    static const Engine::Material* Holder16() { return Holder(3); }
    static const Engine::Material* Holder32() { return Holder(4); }
    static const Engine::Material* Holder64() { return Holder(5); }
    static const Engine::Material* Holder128() { return Holder(6); }
    static const Engine::Material* Holder256() { return Holder(7); }

    // Gates pressing, dragging and releasing of every wad.
    static inline bool EnableInput = false;

    // The band of a value; values past 256 show the 256 band.
    MatTypeSetter SetterOf(int value) const;

    Engine::Camera* MiniGameCamera() const override { return _mergeMoneyCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    MatTypeSetter GoalValues;

    const std::vector<MergeMoneyDeckBehaviour*>& Decks() const { return _decksList; }
    const std::vector<FakeDeckBehaviour*>& FakeDecks() const { return _fakeDeckTransforms; }
    int CurrentStageIndex() const { return _currentStageIndex; }
    int CurrentLevelIndex() const { return _currentLevel; }
    const MergeMoneyLevelData* CurrentLevel() const;
    bool IsTutorialFinished() const { return isTutorialFinished; }
    bool IsLevelOver() const { return _levelOver; }

protected:
    void Awake() override;

private:
    static const Engine::Material* Holder(std::size_t index);
    void InitializeMiniGame(int levelIndex);
    void InitializeNewStage(int stageIndex);
    void ShowGoalsLeft();
    void FinishTutorial();
    void ShowTutorialHand();
    void OnMoneyRaised(NumericTypes value);
    void OnMoneyReleased(MergeMoneyDeckBehaviour* selected);
    void OnMoneyDropToCase(MergeMoneyDeckBehaviour* deck);

    static inline MergeMoneyMiniGameManager* _instance = nullptr;

    std::vector<MergeMoneyDeckBehaviour*> _decksList;
    std::array<const Engine::Material*, 8> _holders{};
    Engine::Camera* _mergeMoneyCamera = nullptr;
    std::vector<MergeMoneyLevelData> _levelsList;
    Engine::TextMesh* goalText = nullptr;
    Engine::Renderer* goalBadge = nullptr;
    Engine::TextMesh* _goalBadgeText = nullptr;
    Engine::Animator* _suitCaseAnim = nullptr;
    std::vector<FakeDeckBehaviour*> _fakeDeckTransforms;
    Engine::GameObject* _initialSequenceTransform = nullptr;
    int _currentStageIndex = 0;
    int _miniGameLevelIndex = 0;
    int _currentLevel = 0;
    float _closestDistance = NoMatchDistance;
    MatTypeSetter nextDeckData;
    Utilities::TweenWrapper _tutorialWrapper;
    bool isTutorialFinished = false;
    // A delivered goal wad counts once, and the level finishes once.
    bool _levelOver = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace MergeMoneyMiniGame
