#include "game/minigames/pin/PinShredder.h"

#include "engine/animation/AnimationPlayback.h"

namespace PinMiniGame {

void PinShredder::OnObjectDrop(const Engine::Material*) {
    ++_drops;
    if (_isAnimPlaying) {
        return;
    }
    _isAnimPlaying = true;
    Engine::PlayAnimationNamed(*this, DropAnimation, _animator, [this] { _isAnimPlaying = false; });
}

} // namespace PinMiniGame
