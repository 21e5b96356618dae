/*
 * Shows the spin counter; zero or less left selects the white material, and a missing renderer or
 * text is skipped on its own.
 */
#include "game/meta/wheel/SoftWheel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MetaGames::Wheel {

void SoftWheel::SetRemainingText(int left, int right) {
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetMaterial(left <= 0 ? _whiteMat : _greenMat);
    }
    if (_remainingText != nullptr) {
        _remainingText->SetText(fmt::format("{}/{}", left, right));
    }
}

} // namespace GameMechBehaviours::MetaGames::Wheel
