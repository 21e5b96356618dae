#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <optional>

namespace SMSMiniGame {

class SMSMiniGameManager;

// Plays the shredding game by pointer input only: it watches the sliding
// note and taps the screen when the note is over the middle of the mouth
// (to win) or far past its edge (to lose). A tap is a press and, the next
// frame, a release, queued at the note's screen point. A human-like player
// now and then taps too soon, as the note starts to slide.
class SMSShreddingBot : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;


protected:
    void Update() override;

private:
    bool WantsToTap(const SMSMiniGameManager& manager) const;

    bool _pressed = false;
    int _tappedIndex = -1;
    float _waited = 0.0f;
    // The note's x last frame and its step since, to aim where a tap lands.
    std::optional<float> _lastX;
    float _step = 0.0f;
    // The note whose tap was judged (a hasty tap or not), so each note is
    // judged once.
    int _judgedIndex = -1;
    bool _hasty = false;
};

} // namespace SMSMiniGame
