#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace PinMiniGame {

// Plays the pin puzzle by pointer input only: it drags the level's pins in
// its winning order (or its losing order, where the level has one), one at
// a time, letting the bales settle between pulls. A human-like player now
// and then pulls another pin still in place than the one the order names.
class PinBot : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    static constexpr float SettleSeconds = 1.6f;
    static constexpr int DragFrames = 4;


protected:
    void Update() override;

private:
    int _step = 0;
    int _dragFrame = -1;
    float _wait = 1.0f;
    Engine::Vec2 _point{0.0f};
    const void* _level = nullptr;
};

} // namespace PinMiniGame
