#pragma once

#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class TextMesh;
}
namespace Utilities {
}
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace GameMechBehaviours::GameItems {
class AutomatStackContainerBehaviour;
}

namespace AutomatShoppingMiniGame {

// "Drag & Add Up to Right Amount": a vending machine sells one item for a
// price; the player drags notes from three piles into its slot. Exactly the
// price wins; paying more, or leaving a remainder that no pile's value can
// fill, loses and offers a fresh try for a rewarded video.
//
// Once the level is won or lost every note is switched off and later notes
// are not counted, so a note still sliding in can neither fail a won level
// nor open the offer twice. Notes that go in while the display is still
// counting all count: the display counts on to the new total and the
// amount is judged once it has.
class AutomatShoppingMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    using AutomatStackContainerBehaviour = GameMechBehaviours::GameItems::AutomatStackContainerBehaviour;

    static constexpr const char* RewardedPlacement = "AutomatShoppingRewarded";
    static constexpr float CountUpDuration = 0.5f;
    static constexpr float FinishDelay = 2.5f;
    static constexpr float PopupDelay = 1.0f;
    static constexpr float DeclineDelay = 1.0f;
    static constexpr float TutorialDelay = 3.0f;

    enum class State { Playing, Won, Lost, Finished };

    // The editor's links, set at scene assembly.
    struct Links {
        Engine::TextMesh* InsertedMoneyText = nullptr;
        Engine::TextMesh* CurrentPriceTagText = nullptr;
        Engine::Animator* SceneAnimator = nullptr;
        Engine::GameObject* YellowStar = nullptr;
        Engine::GameObject* GreenDiamond = nullptr;
        Engine::GameObject* WhiteDiamond = nullptr;
        Engine::GameObject* InsertMoneyEndTransform = nullptr;
        Engine::GameObject* InsertMoneyInitialTransform = nullptr;
        // Where a note must be pushed to go in (the trigger tagged "Machine").
        Engine::GameObject* MachineTrigger = nullptr;
        Engine::Camera* AutomatShoppingCamera = nullptr;
        AutomatStackContainerBehaviour* LeftMoneyStack = nullptr;
        AutomatStackContainerBehaviour* MidMoneyStack = nullptr;
        AutomatStackContainerBehaviour* RightMoneyStack = nullptr;
        int ScoreAmount = 100;
        // Phase 0 drags the top note of a pile into the machine.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
    };

    AutomatShoppingMiniGameManager();
    ~AutomatShoppingMiniGameManager() override;

    void SetLevels(std::vector<AutomatShoppingLevel> levels) { _automatShoppingLevelsList = std::move(levels); }
    void SetLinks(const Links& links) { _links = links; }
    const Links& GetLinks() const { return _links; }

    // The running mini-game's camera and slot points; nullptr when none runs.
    static AutomatShoppingMiniGameManager* Instance() { return _instance; }
    static Engine::Camera* Camera();
    static Engine::GameObject* InsertMoneyEndTransform();
    static Engine::GameObject* InsertMoneyInitialTransform();
    static void ClearEvents();

    int InsertedMoneyAmount() const { return _insertedMoneyAmount; }
    void SetInsertedMoneyAmount(int amount);
    // Every note that went in, counted or still counting.
    int PaidAmount() const { return _paidAmount; }
    bool IsCounting() const { return _counting; }
    State CurrentState() const { return _state; }
    const std::vector<AutomatShoppingLevel>& Levels() const { return _automatShoppingLevelsList; }
    // The level being played; a default level before the first set-up.
    const AutomatShoppingLevel& CurrentLevel() const { return _currentLevel; }
    AutomatStackContainerBehaviour* Stack(Side side) const;

    Engine::Camera* MiniGameCamera() const override { return _links.AutomatShoppingCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

protected:
    void OnDestroy() override;

private:
    void InitializeMiniGame(int index);
    void ShowTutorialHand();
    void FinishTutorialHand();
    void OnMoneyPlacedToMachine(AutomatPriceTypes price, Side side);
    Engine::Routine CountUp(int from, int to);
    void JudgePayment();
    void Win();
    void Lose();
    void SwitchOffNotes();
    void Finish(bool success);
    void RunDelayed(float seconds, std::function<void()> action);

    static inline AutomatShoppingMiniGameManager* _instance = nullptr;

    std::vector<AutomatShoppingLevel> _automatShoppingLevelsList;
    Links _links;
    AutomatShoppingLevel _currentLevel;
    bool _firstInputTaken = false;
    int _insertedMoneyAmount = 0;
    int _paidAmount = 0;
    State _state = State::Playing;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
    Engine::RoutineHandle _countRoutine;
    bool _counting = false;
    std::vector<Side> _pendingSides;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace AutomatShoppingMiniGame
