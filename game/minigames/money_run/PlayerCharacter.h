#pragma once

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Collider;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneyRun {

class MoneyRunMiniGameController;
class ObjectToPickTrigger;

// The runner: it runs along its forward axis on its own once started, is
// steered sideways by drags, picks up money into a stack on its back, dies
// on a shredder and wins at the finish. Its kinematic body and collider
// meet the track's trigger colliders.
class PlayerCharacter : public Engine::Component {
public:
    // Track units moved across for a drag over the whole screen width, so
    // steering follows the finger whatever the frame rate or screen size.
    float directionSpeed = 8.0f;
    float defaultSpeed = 6.0f;
    float xClampBorder = 2.5f;
    Engine::Animator* characterAnimator = nullptr;
    Engine::GameObject* dieParticle = nullptr;
    Engine::GameObject* characterModel = nullptr;
    Engine::Vec3 startPos{0.0f};
    Engine::GameObject* pickedObjectsStartTrans = nullptr;
    Engine::Vec3 pickedObjectSize{0.0f, 0.12f, 0.0f};
    MoneyRunMiniGameController* controller = nullptr;

    float speed = 0.0f;
    bool isDead = false;
    std::vector<ObjectToPickTrigger*> pickedObjects;

    static constexpr float DeathDelay = 1.5f;

    void RunCharacter();
    void StopCharacter();
    // deltaX: the pointer's horizontal movement in pixels since the last
    // drag event. Ignored while dead.
    void MoveCharacter(float deltaX);
    void ReturnToStartPos();

    bool IsStackSettled() const { return _reOrderFinished; }

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine PickRoutine(ObjectToPickTrigger* item);
    Engine::Routine DieRoutine();

    float _xTranslation = 0.0f;
    bool _reOrderFinished = true;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
