#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Easing.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

// One note of the shredding game. It is brought in front of the shredder,
// slides across the mouth until the tap, then either drops in and is
// shredded or flies past into the back net (or against the shredder's
// edge) and is lost. It takes no touch itself: the full-screen button hands
// it the tap.
class SMSMoneyBehaviour : public Engine::Component {
public:
    enum class ThrowScenarios { In = 0, FailOut = 1 };
    // Where the note is in its short life; only Sliding takes a tap.
    enum class States { Idle, ComingIn, Sliding, Dropping, Shredding, Flying, Caught };

    struct Links {
        Engine::Animator* Anim = nullptr; // triggers "Puf", "Crumble"
        Engine::EaseCurve TweenCurveBounce;
        Engine::EaseCurve TweenCurveNormal;
        Engine::Collider* Collider = nullptr; // enabled only during a miss flight
    };
    // The manager's points, shared by every note; not owned.
    struct Points {
        Engine::GameObject* ShredderPosition = nullptr;
        Engine::GameObject* InitialThrowTransform = nullptr;
        Engine::GameObject* InitialShredderMoneyTransform = nullptr;
        Engine::GameObject* EndShredderTransform = nullptr;
        Engine::GameObject* LeftBorder = nullptr;
        Engine::GameObject* RightBorder = nullptr;
    };

    static inline Engine::Event<> MoneyArrivesShredder;
    static inline Engine::Event<> MoneyFinishesShredding;
    static inline Engine::Event<> MoneyFails;
    static void ClearEvents();

    static constexpr float MissFlightZ = 8.0f;
    static constexpr float CrashDropY = -0.5f;

    void SetLinks(Links links) { _links = std::move(links); }
    void SetPoints(const Points& points) { _points = points; }

    // Brings the note to the throw point, then starts the slide.
    // Brings the note in; once there it slides end to end in slideSeconds.
    void SetToInitialPosition(Engine::GameObject& initialThrowPoint, float slideSeconds);
    // The player's tap, while this note is the current one.
    void OnClick();
    void MoveToTransformWithTween(Engine::GameObject& target, Engine::EaseCurve curve, float rotateDuration,
                                  float moveDuration, std::function<void()> completedAction, float delay);
    // Where a tap now would send the note.
    ThrowScenarios Scenario() const;

    States State() const { return _state; }
    const std::string& LastTrigger() const { return _lastTrigger; }

    // The note is sliding and takes the tap.
    bool WaitingForInput = false;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void StartSliding();
    void Shred();
    void EndMissFlight(bool caughtByNet);
    void Fire(const char* trigger);
    void SetColliderEnabled(bool enabled);

    Links _links;
    Points _points;
    Utilities::TweenWrapper _tweener;
    Utilities::TweenWrapper _tweenFail;
    States _state = States::Idle;
    float _slideSeconds = 0.5f;
    std::string _lastTrigger;
};

} // namespace GameMechBehaviours::GameItems
