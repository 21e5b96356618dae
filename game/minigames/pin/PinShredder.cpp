/*
 * Counts each drop, but answers with bursts and the chewing animation just when no chew is
 * running. The animation's end callback clears the flag that holds further drops back.
 */
#include "game/minigames/pin/PinShredder.h"

#include "engine/animation/AnimationPlayback.h"
#include "game/minigames/pin/PinDropBurst.h"

namespace PinMiniGame {

void PinShredder::OnObjectDrop(const Engine::Material* material) {
    ++_drops;
    if (_isAnimPlaying) {
        return;
    }
    for (PinDropBurst* burst : _bursts) {
        burst->Play(material);
    }
    _isAnimPlaying = true;
    Engine::PlayAnimationNamed(*this, DropAnimation, _animator, [this] { _isAnimPlaying = false; });
}

} // namespace PinMiniGame
