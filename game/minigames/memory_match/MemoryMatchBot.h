#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/CatalogOptions.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchBlock;

// Plays memory match by pointer input only, on the simulated clock, with a
// perfect memory of the preview: whenever the board takes taps it opens a
// block and then its partner, TapGap seconds apart. Memory match cannot be
// lost, so Fail opens a wrong block first for every pair (each pair is
// missed once) and still clears the board.
class MemoryMatchBot : public Engine::Component {
public:
    // To win or to lose, as the run asks; never made with bots off.
    using Mode = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;
    static constexpr float TapGap = 0.35f;

    void SetMode(Mode mode) { _mode = mode; }

protected:
    void Update() override;

private:
    MemoryMatchBlock* PickTarget() const;
    void TapAt(const MemoryMatchBlock& block);

    Mode _mode = Mode::Win;
    float _waited = 0.0f;
    bool _pressed = false;
    bool _missedThisPair = false;
    int _remainCount = -1;
    Engine::Vec2 _pressPoint{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
