#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchBlock;

// Plays memory match by pointer input only, on the simulated clock, with a
// perfect memory of the preview: whenever the board takes taps it opens a
// block and then its partner, TapGap seconds apart. Memory match cannot be
// lost, so Fail opens a wrong block first for every pair (each pair is
// missed once) and still clears the board.
class MemoryMatchBot : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr float TapGap = 0.35f;


protected:
    void Update() override;

private:
    MemoryMatchBlock* PickTarget() const;
    void TapAt(const MemoryMatchBlock& block);

    float _waited = 0.0f;
    bool _pressed = false;
    bool _missedThisPair = false;
    int _remainCount = -1;
    Engine::Vec2 _pressPoint{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
