#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// Plays find the odd by pointer input only, on the simulated clock: once a
// layer takes taps it waits ThinkTime, then taps the counterfeit (Win) or a
// genuine note (Fail), pressing and releasing at the note's screen point as
// the mini-game camera sees it. The mini-game cannot be lost, so Fail only
// misses every layer (the level still ends with success, at a loss).
class FindTheOddBot : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr float ThinkTime = 0.4f;


protected:
    void Update() override;

private:
    float _waited = 0.0f;
    bool _pressed = false;
    Engine::Vec2 _pressPoint{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
