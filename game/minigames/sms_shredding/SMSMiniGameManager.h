#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"
#include "game/minigames/sms_shredding/SMSMiniGameLevels.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class TextMesh;
}
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace GameMechBehaviours::GameItems {
class SMSMoneyBehaviour;
}

namespace SMSMiniGame {

class SMSShredderData;

// Tap to shred: notes come one at a time and slide across the shredder's
// mouth; a tap drops the note in when it is over the mouth, else it is
// lost and the shredder grows. Shredding the level's number of notes wins;
// once that number is out of reach a fresh try is offered for a rewarded
// video, and declining it fails the level.
class SMSMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    using SMSMoneyBehaviour = GameMechBehaviours::GameItems::SMSMoneyBehaviour;

    static constexpr int ShreddedScore = 25;
    static constexpr int LostScore = -15;
    static constexpr const char* RewardedPlacement = "SMSGameRewarded";

    // Editor links, set at scene assembly; none is owned.
    struct Links {
        Engine::Camera* SmsGameCamera = nullptr;
        Engine::GameObject* SmsGameCanvas = nullptr;
        Engine::GameObject* ShredderInitialTransform = nullptr;
        Engine::GameObject* ShredderEndTransorm = nullptr;
        Engine::GameObject* InitialThrowPosition = nullptr;
        Engine::GameObject* ShredderLeftBorder = nullptr;
        Engine::GameObject* ShredderRightBorder = nullptr;
        Engine::TextMesh* TextRemain = nullptr;
        Engine::GameObject* ShredderTransform = nullptr;
        std::vector<SMSMiniGameLevels> MiniGameLevels;
        std::vector<SMSMoneyBehaviour*> MoneysList;
        SMSShredderData* Shredder = nullptr;
        // Phase 0 taps the shredder's mouth, where a note must be stopped.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* TutorialHandler = nullptr;
    };

    SMSMiniGameManager() : MiniGameManager(MiniGameTypes::SMSMiniGame) {}
    ~SMSMiniGameManager() override;

    void SetLinks(Links links);
    void SetMiniGameLevels(std::vector<SMSMiniGameLevels> levels) { _links.MiniGameLevels = std::move(levels); }

    Engine::Camera* MiniGameCamera() const override { return _links.SmsGameCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return _links.SmsGameCanvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The full-screen button's tap: goes to the current note, if any.
    void OnClick();

    static SMSMiniGameManager* Instance() { return _instance; }
    static Engine::GameObject* ShredderInitialTransform();
    static Engine::GameObject* ShredderEndTransform();
    static Engine::GameObject* InitialThrowTransform();
    static Engine::GameObject* ShredderLeftBorder();
    static Engine::GameObject* ShredderRightBorder();
    static Engine::Vec3 ShredderPosition();

    int TextRemainLeft() const { return _textRemainLeft; }
    void SetTextRemainLeft(int value);
    static int TextRemainRight() { return _textRemainRight; }

    // The note in play, or nullptr once the level has run out of notes.
    SMSMoneyBehaviour* CurrentMoney() const;
    int MoneyIndex() const { return _moneyIndex; }
    int MoneyCountInLevel() const { return _moneyCountInLevel; }
    int ShredderEnlargementLevel() const { return _shredderEnlargementLevel; }
    int ScoredMoneyInSession() const { return _scoredMoneyInSession; }
    bool IsFreshTryOffered() const { return _freshTryOffered; }
    const std::vector<SMSMoneyBehaviour*>& Moneys() const { return _links.MoneysList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishTutorialHand();
    void InitializeLevel(int index);
    void OnMoneyArrivesShredder();
    void OnMoneyFinishesShredding();
    void OnMoneyFails();
    void FinishStage(bool isFailed);
    void BringMoneyIn();
    void OfferFreshTry();
    // Ends the level once; later calls are ignored.
    void Finish(bool isSuccessful);
    void RunDelayed(float seconds, std::function<void()> action);

    Links _links;
    static inline SMSMiniGameManager* _instance = nullptr;
    static inline int _textRemainRight = 0;

    int _moneyCountInLevel = 0;
    float _slideSeconds = SMSMiniGameLevels::DefaultSlideSeconds;
    int _moneyIndex = 0;
    int _shredderEnlargementLevel = 0;
    int _scoredMoneyInSession = 0;
    int _textRemainLeft = 0;
    bool _freshTryOffered = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
    bool _finished = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace SMSMiniGame
