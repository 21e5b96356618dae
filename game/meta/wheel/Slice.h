#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>

namespace GameMechBehaviours::MetaGames::Wheel {

// One slice of a wheel. When a spin lands on it, it flies out towards the
// camera, pays its money into the running wheel level, rises away and
// snaps back into its place on the wheel.
class Slice : public Engine::Component {
public:
    static constexpr float StepTime = 0.5f;
    static constexpr float ResetTime = 0.25f;
    static constexpr float ShownScale = 1.4f;

    // The amount this slice awards.
    int _money = 0;

    // Where the slice shows itself and where it leaves to, world space.
    void SetShowPositions(const Engine::Vec3& shown, const Engine::Vec3& leave) {
        _shownPosition = shown;
        _leavePosition = leave;
    }

    // Pays the slice out; action runs once the slice is back on its wheel.
    void OnSelected(std::function<void()> action);

private:
    Engine::Vec3 _beforePos{0.0f};
    Engine::Vec3 _beforeRot{0.0f};
    Engine::Vec3 _shownPosition{0.0f, 2.0f, -10.0f};
    Engine::Vec3 _leavePosition{0.0f, 6.0f, -10.0f};
};

} // namespace GameMechBehaviours::MetaGames::Wheel
