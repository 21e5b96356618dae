#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

class MoneySlapMinigameController;

// Plays the duel by taps only: it watches the needle and taps the screen
// when the needle is inside the green band (Mode::Win) or a red end
// (Mode::Fail). It looks after the frame's tweens have moved the needle, and
// the tap is read at the start of the next frame before they move again, so
// the angle it sees is the angle the tap reads.
class MoneySlapAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    // Kept this far inside a band's edges.
    static constexpr float MarginDegrees = 0.3f;

    void SetLinks(MoneySlapMinigameController* controller, Mode mode) {
        _controller = controller;
        SetMode(mode);
    }

protected:
    void LateUpdate() override;

private:
    MoneySlapMinigameController* _controller = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
