#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/SecondChanceOffer.h"
#include "game/minigames/money_slap/MoneySlapLevels.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
struct PointerEvent;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::MoneySlap {

class CharactersController;
class Indicator;
class InputField;
class MoneySlapMinigame;

// Runs the duel: each tap stops the needle, the dial decides the slap,
// hearts fall on one side or the other, and the first side out of hearts
// decides the level (the player's side gets a second chance).
class MoneySlapMinigameController : public Engine::Component {
public:
    static constexpr int StartHealth = 3;
    static constexpr int GreenScore = 60;
    static constexpr int YellowScore = 30;
    static constexpr int RedScore = -30;
    static constexpr const char* RewardedPlacement = "MoneySlap";

    struct Links {
        MoneySlapMinigame* MoneySlapMiniGame = nullptr;
        Engine::Camera* MiniGameCamera = nullptr;
        Indicator* IndicatorItem = nullptr;
        InputField* InputArea = nullptr;
        CharactersController* CharController = nullptr;
        std::vector<Engine::GameObject*> SkinToActivate0;
        std::vector<Engine::GameObject*> SkinToActivate1;
        std::vector<Engine::GameObject*> SkinToActivate2;
        std::array<Engine::GameObject*, 3> CharacterHearts{};
        std::array<Engine::GameObject*, 3> EnemyHearts{};
        // The authored levels; indicatorTime and the dials come from here.
        std::vector<MoneySlapLevel> Levels;
        // Phase 0 taps the dial while the needle swings.
        Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
    };
    void SetLinks(Links links);

    static MoneySlapMinigameController* Instance() { return _instance; }

    Engine::Camera* miniGameCamera() const { return _links.MiniGameCamera; }
    Indicator* indicator() const { return _links.IndicatorItem; }
    InputField* inputField() const { return _links.InputArea; }

    void Init(int levelIndex);
    void SetLevel(int levelIndex);
    void Slap(const Engine::PointerEvent& pointer);
    void CloseTutorial(const Engine::PointerEvent& pointer);
    // Phase 0, half a second after the dial comes up.
    void ShowTutorialHand();
    static constexpr float TutorialDelay = 0.5f;
    void SlapAnimation(const std::string& key);
    void GetScore(int value);
    // Once only; later calls are ignored.
    void FinishMiniGame(bool isSuccessful);
    void SecondChange();
    void Retry();

    // The offer stops answering (the duel is deactivated).
    void CancelSecondChance();

    int SlapCounter() const { return _slapCounter; }
    int CharacterHealth() const { return _characterHealth; }
    int EnemyHealth() const { return _enemyHealth; }
    bool IsResolvingSlap() const { return _resolving; }
    bool IsOfferingSecondChance() const { return _offer.IsPending(); }
    bool IsFinished() const { return _finished; }
    // The level the session index maps to (wrapped into the authored list).
    int PlayedLevel() const { return _playedLevel; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine SlapRoutine();
    Engine::Routine HeartDamage(Engine::GameObject* heart, float delay);
    // Hearts h down to h - n + 1 fall; health becomes h - n.
    void LoseHearts(int& health, int lost, std::array<Engine::GameObject*, 3>& hearts,
                    std::array<Engine::RoutineHandle, 3>& routines, float delay);

    static inline MoneySlapMinigameController* _instance = nullptr;

    Links _links;
    std::map<int, const std::vector<Engine::GameObject*>*> skinDictionary;
    int _slapCounter = 0;
    int _characterHealth = StartHealth;
    int _enemyHealth = StartHealth;
    int _playedLevel = 0;
    bool _resolving = false;
    SecondChanceOffer _offer;
    bool _finished = false;
    Engine::Vec3 _heartScale{1.0f};
    std::array<Engine::RoutineHandle, 3> _characterHeartRoutines{};
    std::array<Engine::RoutineHandle, 3> _enemyHeartRoutines{};
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
