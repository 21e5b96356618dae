#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneyCup {

class Suitcase;

// One level: its animator plays the money going into a suitcase and the
// shuffle on stand-ins (objectsToDisable); when the shuffle has played, the
// pickable suitcases (objectToEnable) take their places.
class Level : public Engine::Component {
public:
    static constexpr const char* SetIdleTrigger = "SetIdle";
    // The shuffle's last pose is held this long before the swap.
    static constexpr float SettleTime = 0.18f;
    static constexpr float PickDelay = 0.1f;

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    float startAnimTime = 3.0f;
    std::string animKey = "Shuffle";
    std::vector<Engine::GameObject*> objectsToDisable;
    Engine::GameObject* objectToEnable = nullptr;
    std::vector<Suitcase*> suitcases;
    Engine::GameObject* trueSuitcaseTransform = nullptr;

    void StartAnimation();
    void SetSuitcaseShaking();
    void SetSuitcaseIdle();

    bool IsShuffling() const { return _shuffling; }

private:
    Engine::Routine ShuffleRoutine();

    Engine::Animator* _animator = nullptr;
    bool _shuffling = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
