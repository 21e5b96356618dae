/*
 * Places the shredder at its first station and tweens it to the next one on request, with counter
 * holding the current index. Init goes first to line up model and counter.
 */
#include "game/minigames/throw_bulk_to_shredder/ShredderPositionController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Easing.h"

namespace ThrowBulk {

void ShredderPositionController::Init() {
    counter = 0;
    if (shredderModel != nullptr && !shredderPositions.empty()) {
        // A move still running would drag the model away from the first station again.
        Ctx().Tweens().CancelOwner(shredderModel->Id());
        shredderModel->GetTransform().SetLocalPosition(shredderPositions.front());
    }
}

void ShredderPositionController::MoveNext() {
    if (shredderModel == nullptr || shredderPositions.empty()) {
        return;
    }
    // Wraps at the end: three stations run 0, 1, 2, 0.
    counter = (counter + 1) % static_cast<int>(shredderPositions.size());
    Ctx().Tweens()
        .MoveLocal(*shredderModel, shredderPositions[static_cast<std::size_t>(counter)], MoveSeconds)
        .SetEase(Engine::Ease::InOutCubic);
}

bool ShredderPositionController::IsMoving() const {
    return shredderModel != nullptr && Ctx().Tweens().IsOwnerTweening(shredderModel->Id());
}

} // namespace ThrowBulk
