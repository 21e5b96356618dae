/*
 * Forwards a press on its object to the bar, which decides whether a tap counts at that moment.
 */
#include "game/minigames/flick_match/ThrowMatchInvisButton.h"

#include "game/minigames/flick_match/FlickMatchBar.h"

namespace GameMechBehaviours::MiniGames {

void ThrowMatchInvisButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    if (_flickMatchBar != nullptr) {
        _flickMatchBar->OnClick();
    }
}

} // namespace GameMechBehaviours::MiniGames
