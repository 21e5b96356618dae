#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class Transform;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchBlock;
class MemoryMatchMinigame;

// Runs a memory-match board: shows every block for a moment, then lets the
// player open two at a time. Equal denominations fly to their pile (+50);
// different ones close again. The board cleared, the level is won.
class MemoryMatchController : public Engine::Component {
public:
    static constexpr float PreviewStartDelay = 0.5f;
    static constexpr float PreviewDuration = 2.4f;
    static constexpr float TutorialDelay = 1.0f;
    static constexpr float WinDelay = 1.8f;
    static constexpr float MismatchDelay = 0.25f;
    static constexpr float MismatchRecover = 0.4f;
    static constexpr float ScoreDelay = 0.4f;
    static constexpr float MeetDuration = 0.3f;
    static constexpr float PileDuration = 0.6f;
    static constexpr int MatchScore = 50;
    // The piles, in this order of denominations.
    static constexpr std::array<int, 5> Denominations{50, 100, 200, 500, 1000};

    // Editor links, set by the template. None is owned.
    struct Links {
        MemoryMatchMinigame* minigame = nullptr;
        Engine::Camera* minigameCamera = nullptr;
        // One template per level; each builds a MemoryMatchLevel root.
        std::vector<Engine::Template> levels;
        Engine::Transform* middlePointToMove1 = nullptr;
        Engine::Transform* middlePointToMove2 = nullptr;
        // Pile positions and animators, in the order of Denominations.
        std::array<Engine::Transform*, 5> MoneyPositions{};
        std::array<Engine::Animator*, 5> MoneyAnimators{};
        Engine::Transform* tutorialTransFrom = nullptr;
        Engine::Transform* tutorialTransTo = nullptr;
        // Phase 0 taps the first block and then its partner.
        Tutorial::EasyTutorialHandler* easyTutorialHandler = nullptr;
    };

    ~MemoryMatchController() override;
    void SetLinks(Links links) { _links = std::move(links); }

    // The running instance, or nullptr.
    static MemoryMatchController* Instance() { return _instance; }

    void Init(int levelIndex);
    void OnBlockTapped(MemoryMatchBlock& block);
    void OpenBlock(MemoryMatchBlock& block);
    void ControlMatchBlocks(MemoryMatchBlock& first, MemoryMatchBlock& second);
    void ControlWinCondition();
    void FinishTutorial();

    bool IsOpen(const MemoryMatchBlock& block) const;
    void RemoveFromOpened(const MemoryMatchBlock& block);
    void RemoveFromRemain(const MemoryMatchBlock& block);

    Engine::Camera* MinigameCamera() const { return _links.minigameCamera; }
    const std::vector<MemoryMatchBlock*>& OpenedBlocks() const { return openedBlocks; }
    const std::vector<MemoryMatchBlock*>& RemainBlocks() const { return remainBlocks; }
    // The level index actually played (the list repeats).
    int CurrentLevel() const { return _currentLevel; }
    bool IsFinishing() const { return _finishing; }

protected:
    void Awake() override;

private:
    Engine::Routine InitRoutine(int levelIndex);
    Engine::Routine MatchAnimation(MemoryMatchBlock* first, MemoryMatchBlock* second);
    Engine::Routine MismatchRoutine(MemoryMatchBlock* first, MemoryMatchBlock* second);
    void SetRemainInput(bool on);
    bool HasPairLeft() const;

    Links _links;
    static inline MemoryMatchController* _instance = nullptr;
    int _currentLevel = 0;
    bool _finishing = false;
    std::vector<MemoryMatchBlock*> openedBlocks;
    std::vector<MemoryMatchBlock*> remainBlocks;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
