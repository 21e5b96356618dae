#pragma once

#include "engine/core/Math.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace PinMiniGame {

// A pin of the puzzle: the first drag over it pulls its parent object out
// to the target in 0.3 s, once.
class Pin : public InputControllers::PlayerInputBase {
public:
    static constexpr float PullDuration = 0.3f;
    static constexpr float TutorialDelay = 2.0f;

    // World position the pin's parent object is pulled to.
    Engine::Vec3 target{0.0f};
    bool used = false;
    // The level's first move: the tutorial hand on this pin, whose phase 0
    // drags from the pin towards its target, or nullptr.
    GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;

    bool IsMoving() const { return _moving; }

protected:
    void Start() override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectSelected(const Engine::PointerEvent&) override {}
    void OnObjectReleased(const Engine::PointerEvent&) override {}
    void InitOnActivate() override {}
    void OnDestroy() override;

private:
    Utilities::TweenWrapper _tween;
    bool _moving = false;
};

} // namespace PinMiniGame
