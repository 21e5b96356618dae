#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/CatalogOptions.h"

namespace PinMiniGame {

// Plays the pin puzzle by pointer input only: it drags the level's pins in
// its winning order (or its losing order, where the level has one), one at
// a time, letting the bales settle between pulls. A human-like player now
// and then pulls another pin still in place than the one the order names.
class PinBot : public Engine::Component {
public:
    // To win or to lose, as the run asks; never made with bots off.
    using Mode = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;
    static constexpr int PointerId = 0;
    static constexpr float SettleSeconds = 1.6f;
    static constexpr int DragFrames = 4;

    void SetMode(Mode mode) { _mode = mode; }

protected:
    void Update() override;

private:
    Mode _mode = Mode::Win;
    int _step = 0;
    int _dragFrame = -1;
    float _wait = 1.0f;
    Engine::Vec2 _point{0.0f};
    const void* _level = nullptr;
};

} // namespace PinMiniGame
