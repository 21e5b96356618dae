#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

// Sits on the mini-game camera and follows the banknote in play along the
// road; it goes back to where it was created when the next one comes in.
class CrossRoadCamera : public Engine::Component {
public:
    static constexpr float MoveTime = 0.3f;
    static constexpr float ResetTime = 0.5f;

    void Move(const Engine::Vec3& position);
    void ResetPosition();

    const Engine::Vec3& StartPosition() const { return _start; }

protected:
    void Awake() override;

private:
    Engine::Vec3 _start{0.0f};
    Utilities::TweenWrapper _tweener;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
