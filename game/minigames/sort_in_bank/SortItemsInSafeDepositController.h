#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/sort_in_bank/ObjectPlaceGroup.h"
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class Camera;
} // namespace Engine
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace SortInBankMiniGame {

class ObjectPlaceTrigger;
class ObjectToSort;
class SortItemsInSafeDeposit;

// Runs the wall: lays out a level's items in their slots, judges the
// groups after every drop and plays the win.
class SortItemsInSafeDepositController : public Engine::Component {
public:
    static constexpr int WinScore = 100;
    static constexpr float FinishDelay = 1.3f;
    static constexpr float TutorialDelay = 2.0f;
    // Builds an item of a kind under the level object; owned by the scene.
    using ItemFactory = std::function<ObjectToSort&(Engine::GameObject& level, int objectId)>;

    struct Links {
        Engine::Camera* MiniGameCamera = nullptr;
        std::array<ObjectPlaceGroup, WallGroups> ObjectPlaceGroups{};
        Engine::Animator* EnterExitAnimator = nullptr;
        ItemFactory MakeItem;
        // Phase 0 drags an item onto the free slot of the group it completes.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
    };

    static inline SortItemsInSafeDepositController* Instance = nullptr;
    static Engine::Camera* Camera() { return Instance != nullptr ? Instance->_links.MiniGameCamera : nullptr; }

    ~SortItemsInSafeDepositController() override;

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }
    void SetLevelList(std::vector<SortInBankLevel> list) { levels = std::move(list); }
    void SetMiniGame(SortItemsInSafeDeposit* miniGame) { _sortItemsInSafeDeposit = miniGame; }

    void Init(int levelIndex);
    void ControlLevel();
    int GetScore() const { return WinScore; }
    void WinGame();
    void FinishTutorial();
    void ShowTutorialHand();

    bool IsPlaying() const { return _playing; }
    ObjectPlaceTrigger* Slot(int index) const;
    // The kinds in the slots now (0: free), for the bot and tests.
    SlotIds CurrentSlots() const;
    Engine::GameObject* CurrentLevel() const { return _currentLevel; }

    std::vector<SortInBankLevel> levels;
    ObjectPlaceTrigger* lastSelectedObjectPlace = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Links _links;
    SortItemsInSafeDeposit* _sortItemsInSafeDeposit = nullptr;
    Engine::GameObject* _currentLevel = nullptr;
    bool _playing = false;
    bool _tutorialFinished = false;
};

} // namespace SortInBankMiniGame
