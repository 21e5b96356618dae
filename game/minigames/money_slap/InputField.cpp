/*
 * Forwards clicks to PointerClick's subscribers while inputAllowed is set and drops them
 * otherwise.
 */
#include "game/minigames/money_slap/InputField.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

void InputField::OnPointerClick(const Engine::PointerEvent& event) {
    if (inputAllowed) {
        PointerClick.Raise(event);
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
