#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace UI {

// The autoplay bot's hand on the screens: once the level-end popup has
// opened it presses the next button, and it declines the rate-us prompt,
// by queuing a press and a release at the button's screen rectangle, as a
// finger would.
class ScreensAutoplay : public Engine::Component {
public:
    // Its own pointer, apart from the game-field bot's.
    static constexpr int PointerId = 7;

protected:
    void Update() override;

private:
    void PressButton(Engine::Button& button);

    bool _released = true;
    Engine::Vec2 _pressedAt{0.0f};
};

} // namespace UI
