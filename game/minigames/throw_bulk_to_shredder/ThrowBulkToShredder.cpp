/*
 * Connects the host's activation callbacks to the controller: the level index stored before
 * activation goes to Init right after it, and deactivation cancels the second-chance offer.
 * Without a controller these calls do nothing.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredder.h"

#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"

namespace ThrowBulk {

Engine::Camera* ThrowBulkToShredder::MiniGameCamera() const {
    return _controller != nullptr ? _controller->GetLinks().miniGameCamera : nullptr;
}

void ThrowBulkToShredder::OnJustAfterMiniGameActivated() {
    if (_controller != nullptr) {
        _controller->Init(_levelIndex);
    }
}

void ThrowBulkToShredder::OnJustBeforeMiniGameDeActivated() {
    if (_controller != nullptr) {
        _controller->CancelOffer();
    }
}

} // namespace ThrowBulk
