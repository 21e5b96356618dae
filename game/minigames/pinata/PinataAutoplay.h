#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace GameMechBehaviours::MiniGames::Pinata {

class PinataMiniGameController;

// Plays the pinata by taps alone: a quick tap on a point of the pinata as
// the camera shows it, every few frames, until it breaks. The pinata cannot
// be lost, so a bot asked to lose plays to win as well. A human-like player
// now and then taps where the pinata hung at the last tap, which misses it
// once it swings.
class PinataAutoplay : public Engine::Component {
public:
    static constexpr int PointerId = 0;
    static constexpr int HoldFrames = 2;
    static constexpr int GapFrames = 10;
    static constexpr float StartDelay = 0.5f;

    void SetController(PinataMiniGameController* controller) { _controller = controller; }
    int Taps() const { return _taps; }

protected:
    void Start() override;

private:
    Engine::Routine Play();

    PinataMiniGameController* _controller = nullptr;
    int _taps = 0;
    std::optional<Engine::Vec2> _lastPoint;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
