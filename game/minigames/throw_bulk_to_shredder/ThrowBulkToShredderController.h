#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <vector>

namespace Engine {
class Camera;
class GameObject;
class TextMesh;
struct PointerEvent;
} // namespace Engine
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace InputControllers {
class InputEventHandler;
}
namespace ThrowBulk {
class BulkPositionsController;
class ShredTrigger;
class ShredderPositionController;
class ThrowBulkToShredder;
} // namespace ThrowBulk
class RouteControl;

// Keeps the score and the throws: three bundles in the shredder win; six
// throws without them offer three more for a rewarded video.
class ThrowBulkToShredderController : public Engine::Component {
public:
    static constexpr int ScorePerHit = 50;
    static constexpr int FirstThrowLimit = 6;
    // Replaces the first limit instead of adding to it, because RetryLoad sets the throw count
    // back to zero.
    static constexpr int SecondChanceThrowLimit = 3;
    // Seconds between a hit and its win or lose check; a miss does not wait.
    static constexpr float CheckDelay = 2.2f;
    static constexpr float RetryDelay = 0.2f;
    static constexpr float TutorialDelay = 2.0f;
    // The shortest time the hand stays up; it then waits for the player's input.
    static constexpr float TutorialHold = 4.0f;
    static constexpr const char* RewardedPlacement = "ThrowBulkToShredder";

    struct Links {
        ThrowBulk::ThrowBulkToShredder* miniGame = nullptr;
        InputControllers::InputEventHandler* inputEventHandler = nullptr;
        // Phase 0 pulls back from the next bundle, as a throw is aimed.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* easyTutorialHandler = nullptr;
        Engine::TextMesh* textRemain = nullptr;
        Engine::Camera* miniGameCamera = nullptr;
        ThrowBulk::BulkPositionsController* bulkPositionsController = nullptr;
        ThrowBulk::ShredderPositionController* shredderPositionController = nullptr;
        RouteControl* routeControl = nullptr;
        ThrowBulk::ShredTrigger* shredTrigger = nullptr;
        // The shredder's stations of each authored level.
        std::vector<std::vector<Engine::Vec3>> LevelStations;
    };
    // Must come before Init, which reads the links to subscribe, place the shredder and reset the
    // pile.
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Null until a controller has woken, and again after the registered one is destroyed.
    static ThrowBulkToShredderController* Instance() { return _instance; }

    void Init(int levelIndex);
    void SetScore();
    void SetFail();
    void ControlWinLoose();
    void Win();
    // A rewarded video bought three more throws.
    void Retry();
    void RetryLoad();
    void StartInput(const Engine::PointerEvent& pointer);
    void EndInput(const Engine::PointerEvent& pointer);
    // The bundle has settled: another throw may come if the round goes on.
    void AllowNextThrow();
    void CancelOffer() { _offer.Cancel(); }

    int ScoreCounter() const { return _scoreCounter; }
    int ScoreTarget() const { return _scoreTarget; }
    int ThrowCounter() const { return _throwCounter; }
    int ThrowLimit() const { return _throwLimit; }
    bool IsOfferOpen() const { return _offerOpen; }
    bool IsFinished() const { return _finished; }
    // The index after wrapping, not the one passed to Init.
    int PlayedLevel() const { return _playedLevel; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateLabel();

    static inline ThrowBulkToShredderController* _instance = nullptr;

    Links _links;
    int _scoreTarget = 3;
    int _scoreCounter = 0;
    int _throwCounter = 0;
    int _throwLimit = FirstThrowLimit;
    int _playedLevel = 0;
    bool _offerOpen = false;
    bool _finished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
    // The handlers capture this, so the subscriptions are kept as a member and go with the
    // component.
    std::vector<Engine::Subscription> _subscriptions;
};
