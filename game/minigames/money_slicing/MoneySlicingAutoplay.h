#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace Engine {
class Camera;
}
namespace InputControllers {
class InputEventHandler;
}

namespace GameMechBehaviours::MiniGames::MoneySlicing {

class MoneyBehaviour;
class TreadmillBehaviour;

// Plays the belt by taps only. The blade lands a fixed time after the tap
// while the belt brakes, so the bot taps when the leading note's seam is as
// far before the line as the belt will still travel (Mode::Win), or half a
// note earlier so that the blade cuts through the middle (Mode::Fail; the
// level still ends in success, with ruined notes). A human-like finger now
// and then misjudges a note (a wrong choice) and taps half a note early.
class MoneySlicingAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:

    void SetLinks(TreadmillBehaviour* treadmill, InputControllers::InputEventHandler* input, Engine::Camera* camera,
                  Mode mode) {
        _treadmill = treadmill;
        _input = input;
        _camera = camera;
        SetMode(mode);
    }

    // How far the belt still travels from a tap at this speed until the
    // blade lands, the tap being read a frame of frameSeconds later.
    static float LeadDistance(float beltSpeed, float directionLength, float frameSeconds);

protected:
    void LateUpdate() override;

private:
    TreadmillBehaviour* _treadmill = nullptr;
    InputControllers::InputEventHandler* _input = nullptr;
    Engine::Camera* _camera = nullptr;
    // The leading note last judged (compared, never followed) and whether
    // it was misjudged.
    const MoneyBehaviour* _judged = nullptr;
    bool _misjudged = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
