#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace UI {

// The autoplay bot's hand on the screens: once the level-end popup has
// opened it presses the next button, it declines the rate-us prompt and it
// taps a floating money bubble once per level and now and then the key
// balloon, by queuing a press and a
// release where a finger would (a button's screen rectangle, the bubble's
// point through the floating camera).
class ScreensAutoplay : public Engine::Component {
public:
    // Its own pointer, apart from the game-field bot's.
    static constexpr int PointerId = 7;

protected:
    void Update() override;

private:
    void PressButton(Engine::Button& button);
    void PressAt(const Engine::Vec2& screen, const char* what);
    bool TapMoneyBubble();
    // On every third game-field key level it pops the key balloon during
    // play; elsewhere it leaves it to the end-of-level check.
    bool TapKeyBubble();

    bool _released = true;
    Engine::Vec2 _pressedAt{0.0f};
    int _bubbleTappedOnLevel = -1;
    int _keyBubbleTappedOnLevel = -1;
    double _keyBubbleSeenAt = -1.0;
};

} // namespace UI
