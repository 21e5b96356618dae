#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"
#include "game/minigames/framework/TimingBarLevels.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class TextMesh;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace TimingThrowMoney {

class ThrowableRollBehaviour;
class TimingThrowBar;

// Rolls of counterfeit money are thrown one by one towards a shredder; a
// tap while the bar's indicator is in the green throws the roll in. Three
// hits out of six rolls win; when they can no longer be reached, a second
// chance of three rolls with two hits needed is offered for a rewarded
// video.
class TimingThrowRollMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    static constexpr int NormalRollCount = 6;
    static constexpr int SecondChanceRollCount = 3;
    static constexpr const char* RewardedPlacement = "TimingThrowRollRewarded";

    // Editor links, set by the template.
    struct Links {
        Engine::Camera* TimingThrowRollCamera = nullptr;
        Engine::GameObject* TimingThrowRollCanvas = nullptr;
        TimingThrowBar* Bar = nullptr;
        Engine::GameObject* RollThrowPosition = nullptr;
        Engine::Animator* ShredderAnim = nullptr;
        Engine::Animator* MoneyContainerAnim = nullptr;
        Utilities::AnimEventTriggerDetector* EntranceAnimEnded = nullptr;
        Engine::TextMesh* TextRemain = nullptr;
        std::vector<ThrowableRollBehaviour*> RollList;
        // The green-zone widths in use; activation takes them from the
        // level of its index when Levels is not empty.
        std::vector<int> BarPercentages;
        std::vector<GameMechBehaviours::MiniGames::TimingBarLevel> Levels;
        // Phase 0 taps the bar's green zone.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
    };

    TimingThrowRollMiniGameManager() : MiniGameManager(MiniGameTypes::ThrowMoneyOnTime) {}
    ~TimingThrowRollMiniGameManager() override;

    void SetLinks(Links links) { _links = std::move(links); }

    Engine::Camera* MiniGameCamera() const override { return _links.TimingThrowRollCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return _links.TimingThrowRollCanvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    static TimingThrowRollMiniGameManager* Instance() { return _instance; }
    // The player has tapped: the hand has shown what it had to.
    void FinishTutorialHand();
    static Engine::Camera* Camera();
    static Engine::GameObject* RollThrowPosition();
    // Rolls in the coming round: 6, or 3 during a second chance.
    static int RollCount() { return _rollCount; }
    // Drops the static state (tests).
    static void ResetStatics();

    int TextRemainLeft() const { return _textRemainLeft; }
    void SetTextRemainLeft(int value);
    int TextRemainRight() const { return _textRemainRight; }
    int Score() const { return _score; }
    int RollIndex() const { return _rollIndex; }
    int PercentageIndex() const { return _percentageIndex; }
    bool IsFinished() const { return _finished; }
    bool IsOfferOpen() const { return _offer.IsPending(); }
    const std::vector<int>& BarPercentages() const { return _links.BarPercentages; }
    TimingThrowBar* Bar() const { return _links.Bar; }

    // What the bar needs for a tap: the roll at the throwing point and the
    // fail animations not yet played in this level.
    ThrowableRollBehaviour* CurrentRoll() const;
    std::vector<int>& FailAnimIndexes() { return _failAnimIndexes; }

private:
    void InitializeMiniGame();
    void OnEntranceDone();
    void OnRollReady();
    void OnRollShredded();
    void OnRollResult(int amount);
    void RiseCurrentRoll();
    void OfferSecondChance();
    void FinishWithSuccess();
    void FinishWithFailure();
    void SetFinishConditions(bool success);

    Links _links;
    std::vector<int> _failAnimIndexes{1, 2, 3, 4, 5, 6};
    int _rollIndex = 0;
    int _percentageIndex = 0;
    int _score = 0;
    int _textRemainLeft = 0;
    // True once the level's end (finish or second-chance offer) is set in
    // motion, so no late roll result can start a second one.
    bool _ending = false;
    bool _finished = false;
    // The second-chance popup is up and its answer not yet taken.
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
    std::vector<Engine::Subscription> _subscriptions;

    static inline TimingThrowRollMiniGameManager* _instance = nullptr;
    static inline int _rollCount = NormalRollCount;
    static inline int _textRemainRight = 3;
    // Set when a rewarded video bought the second chance; the next set-up
    // takes it. Only that restart plays three rolls, so a restart from the
    // panel during a second chance starts over with six.
    static inline bool _secondChanceBought = false;
};

} // namespace TimingThrowMoney
