/*
 * Passes a pointer press on to the linked controller's guide; with guiding switched off or no
 * controller linked, the press does nothing.
 */
#include "game/minigames/find_the_differences/InputContainer.h"

#include "game/minigames/find_the_differences/FindDifferencesController.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

void InputContainer::OnPointerDown(const Engine::PointerEvent&) {
    if (_allowGuide && _controller != nullptr) {
        _controller->GuideToRemaining();
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
